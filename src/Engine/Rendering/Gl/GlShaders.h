#pragma once

// GLSL 3.30 sources of the built-in programs.
namespace Engine::GlShaders {

// Lighting is worked out per vertex, which is exact for the flat faces of our low-poly meshes and
// close for the smooth ones; a software rasteriser spends most of a frame in the fragment shader.
// The height shade's position and the eye vector are passed unclamped and unnormalised, because
// those interpolate exactly: the clamp and the fog distance are still taken per pixel.
inline constexpr const char* MESH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uHeightShade;  // low, high, strength
out vec3 vLit;
out float vHeight;
out vec3 vEye;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vLit = uColor.rgb * (uAmbient + uLightColor * diffuse);
    vHeight = (world.y - uHeightShade.x) / max(uHeightShade.y - uHeightShade.x, 1e-4);
    vEye = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MESH_FRAGMENT = R"(#version 330 core
in vec3 vLit;
in float vHeight;
in vec3 vEye;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uFogColor;
uniform vec2 uFog;          // start, 1 / (end - start); both 0 without fog
uniform vec3 uHeightShade;  // low, high, strength
out vec4 outColor;
void main() {
    if (uUnlit != 0) { outColor = uColor; return; }
    vec3 color = vLit * (1.0 - uHeightShade.z * (1.0 - clamp(vHeight, 0.0, 1.0))) + uEmission;
    float f = clamp((length(vEye) - uFog.x) * uFog.y, 0.0, 1.0);
    outColor = vec4(mix(color, uFogColor, f), uColor.a);
}
)";

inline constexpr const char* PARTICLE_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreSize.w;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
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
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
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
