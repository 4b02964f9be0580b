/*
 * Compiles a vertex and a fragment stage, links them and keeps the result in a ShaderProgram.
 * Build passes both bodies to Compile, which puts the version line and any prefix in front, and
 * stores the program only after the link has succeeded. SetSampler therefore needs a successful
 * Build first.
 */
#include "platform/backend/shader_program.h"

#include <vector>

#include "platform/core/log.h"

namespace cw {

namespace {
constexpr std::string_view kVersion = "#version 330 core\n";

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating zero and is 0 when there is no log; one zeroed char at least
  // keeps the text a valid empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GlShader Compile(std::string_view name, GLenum stage, std::string_view prefix, std::string_view body) {
  GlShader shader(glCreateShader(stage));
  // An empty view may have no storage, and GL wants a valid pointer for every part.
  const char* parts[] = {kVersion.data(), prefix.empty() ? "" : prefix.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(kVersion.size()), static_cast<GLint>(prefix.size()),
                           static_cast<GLint>(body.size())};
  glShaderSource(shader.get(), 3, parts, lengths);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    LogError("shader {} ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             InfoLog(shader.get(), false));
    return {};
  }
  return shader;
}
}  // namespace

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                          std::string_view fragmentPrefix) {
  // Dropped first, so a failed rebuild leaves valid() false rather than the old program in use.
  program_.Reset();
  GlShader vs = Compile(name, GL_VERTEX_SHADER, {}, vertex);
  GlShader fs = Compile(name, GL_FRAGMENT_SHADER, fragmentPrefix, fragment);
  // Checked only after both stages were compiled, so one call logs the errors of both.
  if (!vs || !fs) return false;
  GlProgram program(glCreateProgram());
  glAttachShader(program.get(), vs.get());
  glAttachShader(program.get(), fs.get());
  glLinkProgram(program.get());
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  // GL keeps a deleted shader alive while it is attached, so both are detached before their
  // handles go.
  glDetachShader(program.get(), vs.get());
  glDetachShader(program.get(), fs.get());
  if (!ok) {
    LogError("shader {} does not link: {}", name, InfoLog(program.get(), true));
    return false;
  }
  program_ = std::move(program);
  return true;
}

void ShaderProgram::SetSampler(const char* uniform, int unit) const {
  // glUniform1i writes to the current program, and this one stays current afterwards.
  Use();
  glUniform1i(Location(uniform), unit);
}

}  // namespace cw
