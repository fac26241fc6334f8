// A liquid. Its inside, seen through the cut and painted flat, passes for its surface.
#pragma two_sided
VARYING float depth;
VARYING vec3 surface;

#ifdef VERTEX
// From 0 to 1: the part of its height that is shown.
uniform float _Fill;

void main() {
    vec3 world = Place();
    // Lifted a hair, or the floor of its vessel would show through the surface.
    gl_Position += worldToClip * toWorld[1] * (0.01 * (heights.y - heights.x));
    depth = _Fill * 1.002 - 0.001 - (position.y - heights.x) / (heights.y - heights.x);
    surface = tint.rgb * 1.1 + 0.16;
    tint.rgb = Shade(tint.rgb, WorldNormal(), ToEye(world));
}
#else
void main() {
    if (depth < 0.0) discard;
    pixel = Paint();
    if (!gl_FrontFacing || depth < 0.025) pixel.rgb = surface;
}
#endif
