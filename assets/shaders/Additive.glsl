// Light that adds to what is behind it.
#pragma blend_additive
#ifdef VERTEX
void main() {
    Place();
}
#else
void main() {
    pixel = Paint();
}
#endif
