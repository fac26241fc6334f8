// For what has its light baked in, or shines.
#ifdef VERTEX
void main() {
    Place();
}
#else
void main() {
    pixel = Paint();
}
#endif
