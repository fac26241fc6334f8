// Copies the finished picture to the screen and changes its saturation.
#ifdef VERTEX
void main() {
    gl_Position = vec4(position, 1.0);
}
#else
// From -100 to 100.
uniform float _Saturation;

void main() {
    vec3 seen = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
    vec3 grey = vec3(dot(seen, vec3(0.299, 0.587, 0.114)));
    pixel = vec4(mix(grey, seen, max(1.0 + _Saturation / 100.0, 0.0)), 1.0);
}
#endif
