// Put before every shader of a material. Colours are as they are seen; only light is linear.
// Software rendering pays for each instruction of a pixel, so the work is done at the vertices.
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 tint;
#ifdef TEXTURED
VARYING vec2 texel;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toWorld;
uniform mat4 worldToClip;
// A place, or with w = 0 a direction.
uniform vec4 eye;
uniform vec2 viewSize;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 ambient;
// The lowest and the highest y of the mesh.
uniform vec2 heights;
uniform vec4 _Color;
uniform vec2 textureOffset;

// Places the vertex, gives it its plain colour and returns where it is in the world.
vec3 Place() {
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    tint = color * _Color;
#ifdef TEXTURED
    texel = uv + textureOffset;
#endif
    return world.xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(toWorld) * normal);
}

vec3 ToEye(vec3 world) {
    return normalize(eye.xyz - world * eye.w);
}

// A sun that wraps round, a sky above a warm floor, a bright rim and a small highlight.
vec3 Shade(vec3 paint, vec3 facing, vec3 toEye) {
    float sunny = smoothstep(-0.35, 0.85, dot(facing, toSun));
    float frontal = abs(dot(facing, toEye));
    vec3 around = mix(vec3(0.84, 0.76, 0.76), vec3(1.0, 1.06, 1.14), facing.y * 0.5 + 0.5);
    vec3 light = ambient * around * (0.78 + 0.62 * frontal) + sun * (sunny * 0.72);

    float rim = 1.0 - frontal;
    rim *= rim * rim * (0.6 + 0.4 * facing.y);
    float shine = max(dot(facing, normalize(toSun + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    return paint * sqrt(light) + (paint * 0.6 + 0.4) * ambient * (rim * 0.6) + sun * (shine * shine * 0.16);
}
#else
out vec4 pixel;
uniform sampler2D _MainTex;

vec4 Paint() {
    vec4 paint = tint;
#ifdef TEXTURED
    paint *= texture(_MainTex, texel);
#endif
#ifdef _ALPHATEST_ON
    if (paint.a < 0.5) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    paint.rgb *= paint.a;
#endif
    return paint;
}
#endif
