#pragma once

// GLSL 3.30 sources of the built-in programs.
namespace Engine::GlShaders {

// Everything is worked out per vertex: the lighting, which is exact for the flat faces of our
// low-poly meshes and close for the smooth ones, and the fog, taken by depth along the view so that
// it interpolates exactly across any triangle, however large. A software rasteriser spends most of a
// frame in the fragment shader, so that one only clamps and mixes. The height shade's position and
// the fog amount are passed unclamped, because those interpolate exactly; an unlit surface gets its
// colour as is, with no height shade and no fog (chosen per vertex, so no pixel pays a branch).
// Backdrops (floors, divided finely enough that a clamp per vertex is a clamp per pixel) get their
// whole colour per vertex: the floor is most of the screen, and a pixel that only copies its colour
// costs half as much.
// Shared by both mesh programs, after their version line (and BACKDROP for the backdrop one).
inline constexpr const char* MESH_VERTEX_BODY = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uFog;          // start, 1 / (end - start); both 0 without fog
uniform vec3 uHeightShade;  // low, high, strength
#ifdef BACKDROP
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec3 vColor;
#else
uniform float uFloor;  // what lies below the floor is cut away: the floor, drawn first, cannot hide it
out vec3 vLit;
out float vHeight;
out float vFog;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 lit = uColor.rgb;
    float height = 1.0, fog = 0.0;
    if (uUnlit == 0) {
        vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        lit = uColor.rgb * (uAmbient + uLightColor * diffuse);
        height = (world.y - uHeightShade.x) / max(uHeightShade.y - uHeightShade.x, 1e-4);
        fog = (dot(world.xyz - uCameraPosition, uCameraForward) - uFog.x) * uFog.y;
    }
#ifdef BACKDROP
    vec3 shaded = lit * (1.0 - uHeightShade.z * (1.0 - clamp(height, 0.0, 1.0))) + uEmission;
    vColor = mix(shaded, uFogColor, clamp(fog, 0.0, 1.0));
#else
    vLit = lit;
    vHeight = height;
    vFog = fog;
    gl_ClipDistance[0] = world.y - uFloor;
#endif
}
)";
inline constexpr const char* MESH_VERTEX_PRELUDE = "#version 330 core\n";
inline constexpr const char* BACKDROP_VERTEX_PRELUDE = "#version 330 core\n#define BACKDROP\n";

// uEmission is zero for unlit surfaces.
inline constexpr const char* MESH_FRAGMENT = R"(#version 330 core
in vec3 vLit;
in float vHeight;
in float vFog;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec3 uHeightShade;  // low, high, strength
out vec4 outColor;
void main() {
    vec3 color = vLit * (1.0 - uHeightShade.z * (1.0 - clamp(vHeight, 0.0, 1.0))) + uEmission;
    outColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), uColor.a);
}
)";

inline constexpr const char* BACKDROP_FRAGMENT = R"(#version 330 core
in vec3 vColor;
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, uColor.a); }
)";

inline constexpr const char* PARTICLE_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uFloor;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreSize.w;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
    gl_ClipDistance[0] = world.y - uFloor;
}
)";

inline constexpr const char* PARTICLE_FRAGMENT = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    outColor = vec4(vColor.rgb, vColor.a * smoothstep(1.0, 0.5, r));
}
)";

inline constexpr const char* COLOR_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
uniform float uFloor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_ClipDistance[0] = aPosition.y - uFloor;
}
)";

inline constexpr const char* COLOR_FRAGMENT = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

inline constexpr const char* OVERLAY_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
// Flat 2D: nothing to correct for perspective, and skipping it saves work per pixel.
noperspective out vec2 vUv;
noperspective out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* OVERLAY_FRAGMENT = R"(#version 330 core
noperspective in vec2 vUv;
noperspective in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

// Untextured shapes (panels, bars): the same result as sampling the white texel, without the fetch.
inline constexpr const char* OVERLAY_SOLID_FRAGMENT = R"(#version 330 core
noperspective in vec2 vUv;
noperspective in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

}  // namespace Engine::GlShaders
