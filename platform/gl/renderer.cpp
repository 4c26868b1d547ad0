/*
 * Draws lists of textured quads with one shader program and one vertex buffer. `draw` and
 * `capture` first have the page cache load the textures and then call `paint`, which maps game
 * units to clip space, uploads the corners of the arranged quads and makes a draw call for each
 * batch whose page is held. `draw` paints into whichever framebuffer is bound, `capture` into one
 * of its own.
 */
#include "platform/gl/renderer.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

namespace rumika {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform vec4 placement;
layout(location = 0) in vec4 positionAndSource;
layout(location = 1) in vec4 rgba;
out vec2 source;
out vec4 tint;
void main() {
  gl_Position = vec4(positionAndSource.xy * placement.xy + placement.zw, 0.0, 1.0);
  source = positionAndSource.zw;
  tint = rgba;
})";

// One bilinear sample covers two texels each way. A picture that is reduced further would shimmer, so it gets
// a grid of samples across the pixel; mipmaps would do as much for a third more memory. The grid stays within
// the four texels of padding that the baker leaves.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 source;
in vec4 tint;
out vec4 colour;
void main() {
  vec2 size = vec2(textureSize(page, 0));
  vec2 dx = dFdx(source), dy = dFdy(source);
  vec2 texels = min(sqrt(dx * dx + dy * dy) * size, 8.0);
  vec2 count = max(ceil(texels / 2.0 - 0.1), 1.0);
  vec2 pitch = texels / size / count;
  vec2 first = source - pitch * (count - 1.0) / 2.0;

  vec4 sum = vec4(0.0);
  for (float n = 0.0; n < count.x * count.y; ++n) {
    float row = floor((n + 0.5) / count.x);
    sum += textureLod(page, first + pitch * vec2(n - row * count.x, row), 0.0);
  }
  colour = sum / (count.x * count.y) * tint;
})";

// The two triangles share the diagonal from corner 0 to corner 2, so a quad goes out as six
// vertices.
constexpr std::size_t triangleCorners[] = {0, 1, 2, 0, 2, 3};
constexpr int cornersPerQuad = std::size(triangleCorners);

void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here, and goes when the program does.
  glDeleteShader(shader);
}

GLuint linkProgram() {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexShader);
  attach(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  return program;
}

// Swaps rows from the outside in and stops at the middle: of three rows, 0 and 2 change places and
// 1 stays.
void flipRows(Bitmap& bitmap) {
  const std::ptrdiff_t stride = std::ptrdiff_t{bitmap.width} * 4;
  auto top = bitmap.pixels.begin();
  for (auto bottom = bitmap.pixels.end() - stride; top < bottom; top += stride, bottom -= stride) {
    std::swap_ranges(top, top + stride, bottom);
  }
}

}  // namespace

Renderer::Renderer(PageSource& source, std::size_t textureBudget)
    : pages_(source, textureBudget),
      program_(linkProgram()),
      placement_(glGetUniformLocation(program_, "placement")) {
  glGenBuffers(1, &buffer_);
}

// `pages_` deletes its textures after this body has run, so the context must stay current until
// then.
Renderer::~Renderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteProgram(program_);
}

bool Renderer::draw(const DrawList& list, const View& view, std::span<const int> coming) {
  // Returning before `paint` leaves the surface as it was, not even cleared.
  if (!pages_.load(list, coming)) return false;
  paint(list, view);
  return true;
}

Bitmap Renderer::capture(const DrawList& list, const View& view) {
  GLuint pixels = 0;
  glGenRenderbuffers(1, &pixels);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, view.width, view.height);
  GLuint target = 0;
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

  // The result is not looked at: `paint` leaves out the quads of a page that is not wholly held.
  pages_.load(list);
  paint(list, view);
  Bitmap bitmap{view.width, view.height};
  bitmap.pixels.resize(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height) * 4);
  glReadPixels(0, 0, view.width, view.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // glReadPixels starts with the bottom row, and this puts the top one first.
  flipRows(bitmap);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &pixels);
  return bitmap;
}

void Renderer::paint(const DrawList& list, const View& view) {
  glViewport(0, 0, view.width, view.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // The texels are premultiplied, so the source colour is added unscaled. Alpha keeps the 1 it was
  // cleared to, and the surface stays opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

  // Clip space runs from -1 to 1 with y upwards, while pixels count down from the top. At a width
  // of 800 a pixel is 0.0025 wide, so pixel 400 lands at 400 * 0.0025 - 1 = 0.
  const Point perPixel{2 / static_cast<float>(view.width), -2 / static_cast<float>(view.height)};
  glUseProgram(program_);
  glUniform4f(placement_, perPixel.x * view.pixelsPerUnit, perPixel.y * view.pixelsPerUnit,
              perPixel.x * view.origin.x - 1, perPixel.y * view.origin.y + 1);
  // Must come before `quads` and `all` are read, as the batches count in the arranged quads and
  // not in `list`.
  batches_.arrange(list);
  sendCorners(batches_.quads());

  for (const auto& [page, first, count] : batches_.all()) {
    const GLuint texture = pages_.texture(page);
    if (texture == 0) continue;
    glBindTexture(GL_TEXTURE_2D, texture);
    // `first` and `count` are in quads: two quads from quad 3 on are vertices 18 to 29.
    glDrawArrays(GL_TRIANGLES, static_cast<int>(first) * cornersPerQuad,
                 static_cast<int>(count) * cornersPerQuad);
  }
}

void Renderer::sendCorners(const DrawList& list) {
  corners_.clear();
  for (const Quad& quad : list) {
    for (const std::size_t corner : triangleCorners) corners_.push_back({quad.corners[corner], quad.rgba});
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(Corner)), corners_.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnableVertexAttribArray(1);
  // NOLINTNEXTLINE(*-no-int-to-ptr): OpenGL takes an offset in the guise of a pointer.
  const auto* const rgba = reinterpret_cast<const void*>(offsetof(Corner, rgba));
  // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), rgba);
}

}  // namespace rumika
