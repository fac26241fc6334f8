// A soft round blot.
#pragma blend_alpha
#pragma two_sided
VARYING vec2 fromCenter;

#ifdef VERTEX
void main() {
    Place();
    fromCenter = uv * 2.0 - 1.0;
}
#else
void main() {
    float inside = max(1.0 - dot(fromCenter, fromCenter), 0.0);
    pixel = vec4(0.14, 0.06, 0.14, tint.a * inside * inside);
}
#endif
