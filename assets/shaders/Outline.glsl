// Swells a mesh by the same width on the screen, however far away it is.
#ifdef VERTEX
// As a part of half the view's height.
const float kWidth = 0.018;

void main() {
    Place();
    vec4 tip = worldToClip * vec4(mat3(toWorld) * normal, 0.0);
    vec2 outwards = (tip.xy * gl_Position.w - gl_Position.xy * tip.w) * viewSize;
    outwards /= max(length(outwards), 1e-9);
    gl_Position.xy += outwards * vec2(viewSize.y / viewSize.x, 1.0) * kWidth * gl_Position.w;
}
#else
void main() {
    pixel = vec4(1.0, 0.87, 0.1, 1.0);
}
#endif
