// Invisibility: clear in the middle, with a cold glow at the edges.
#pragma blend_alpha
#ifdef VERTEX
void main() {
    vec3 world = Place();
    float edge = 1.0 - abs(dot(WorldNormal(), ToEye(world)));
    tint.rgb = mix(tint.rgb, vec3(0.62, 0.92, 1.0), 0.55 + 0.45 * edge);
    tint.a *= 0.24 + 0.7 * edge * edge;
}
#else
void main() {
    pixel = Paint();
}
#endif
