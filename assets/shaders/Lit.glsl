// Soft cartoon light.
#ifdef VERTEX
// From 0 to 1: how far skin has flushed.
uniform float _Float_1;

void main() {
    vec3 world = Place();
    // Skin is told by its hue: red over green over blue, and neither grey nor garish.
    float chroma = (tint.r - tint.b) / max(tint.r, 0.01);
    float hue = (tint.g - tint.b) / max(tint.r - tint.b, 0.01);
    float skin = smoothstep(0.12, 0.22, chroma) * (1.0 - smoothstep(0.68, 0.8, chroma)) *
                 smoothstep(-0.1, 0.1, hue) * (1.0 - smoothstep(0.58, 0.7, hue));
    vec3 flushed = tint.rgb * vec3(1.06, 0.66, 0.70);
    tint.rgb = Shade(mix(tint.rgb, flushed, _Float_1 * mix(0.08, 1.0, skin)), WorldNormal(), ToEye(world));
}
#else
void main() {
    pixel = Paint();
}
#endif
