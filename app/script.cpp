/*
 * Parses a script into a list of commands without running any of them. ParseScript cuts the source
 * into lines, and ParseLine tokenizes each, picks the command by its first word and checks the
 * arguments. Tokens remember their offsets, which lets RestFrom return the untouched rest of a
 * line. The first bad line ends the parse with its number and a message.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// The error texts in ParseLine spell out this limit and the next in digits, so they have to change
// together.
constexpr long kMaxFrames = 100000000;
constexpr double kMaxWaitSeconds = 86400;

struct Token {
  std::string text;
  // Counts from the start of the line given to Tokenize, so it must only be applied to that same
  // line, not to a trimmed one.
  size_t start = 0;  // offset in the line
  // Tells "" (an empty argument) from no argument, and lets callers refuse half-quoted text.
  bool quoted = false;
};

struct Tokens {
  std::vector<Token> items;
  std::string error;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// A quote opens a quoted token only at the token's start. Inside a word it is an ordinary
// character, so ab"c is one unquoted token.
Tokens Tokenize(std::string_view line) {
  Tokens out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size()) break;
    Token t;
    t.start = i;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        t.text += c;
      }
      if (!closed) {
        out.error = "unterminated quote";
        return out;
      }
      if (i < line.size() && !IsSpace(line[i])) {
        out.error = "a quoted argument must be followed by a space";
        return out;
      }
    } else {
      while (i < line.size() && !IsSpace(line[i])) t.text += line[i++];
    }
    out.items.push_back(std::move(t));
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Everything from token `first` on: the one quoted token unquoted, or the
// raw rest of the line (so names with spaces need no quotes).
std::optional<std::string> RestFrom(std::string_view line, const std::vector<Token>& tokens,
                                    size_t first, std::string& error) {
  // A missing argument gives nullopt with `error` left alone, a malformed one gives nullopt with
  // `error` set. Callers therefore look at the error first and then decide whether the argument
  // was required.
  if (first >= tokens.size()) return std::nullopt;
  if (tokens[first].quoted) {
    if (first + 1 != tokens.size()) {
      error = "unexpected text after the quoted argument";
      return std::nullopt;
    }
    return tokens[first].text;
  }
  for (size_t k = first; k < tokens.size(); ++k)
    if (tokens[k].quoted) {
      error = "quote the whole argument or none of it";
      return std::nullopt;
    }
  // Cut from the line instead of joined from the tokens, so inner spacing survives: from "tap Big
  // Door " it returns "Big  Door" with both spaces.
  return std::string(Trim(line.substr(tokens[first].start)));
}

bool ParseLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up, so "12x" fails, as does a number too large for a long.
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  // The plus is let through for exponents such as 1e+3; std::from_chars itself refuses a leading
  // one.
  for (char c : s)  // plain decimals only: no hex, inf or nan
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool EndsWithPng(const std::string& s) {
  // Five characters at least, so a bare ".png" with no name before it is refused.
  if (s.size() < 5) return false;
  std::string ext = s.substr(s.size() - 4);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

// At most one of the two is set; when neither is, the line had nothing to run.
struct LineResult {
  std::optional<ScriptCommand> command;  // nullopt for blank and comment lines
  std::string error;
};

LineResult ParseLine(std::string_view line) {
  LineResult r;
  std::string_view trimmed = Trim(line);
  // Done before tokenizing so that a lone quote in a comment is no error. It also guarantees a
  // first token for t[0] below.
  if (trimmed.empty() || trimmed.front() == '#') return r;
  // Takes the untrimmed line because RestFrom applies the token offsets to `line`.
  Tokens tokens = Tokenize(line);
  if (!tokens.error.empty()) {
    r.error = tokens.error;
    return r;
  }
  const auto& t = tokens.items;
  const std::string& name = t[0].text;
  const size_t args = t.size() - 1;
  ScriptCommand c;
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  // Sets the error itself on a mismatch, so callers just return `r`.
  auto want_args = [&](size_t n, const char* usage) -> bool {
    if (args == n) return true;
    r.error = std::string("usage: ") + usage;
    return false;
  };
  if (t[0].quoted) return fail("a command name cannot be quoted");

  if (name == "frames") {
    c.op = ScriptOp::Frames;
    if (!want_args(1, "frames N")) return r;
    if (!ParseLong(t[1].text, c.count) || c.count < 0 || c.count > kMaxFrames)
      return fail("frames needs a whole number from 0 to 100000000, got '" + t[1].text + "'");
  } else if (name == "wait") {
    c.op = ScriptOp::Wait;
    if (!want_args(1, "wait SECONDS")) return r;
    if (!ParseNumber(t[1].text, c.seconds) || c.seconds < 0 || c.seconds > kMaxWaitSeconds)
      return fail("wait needs seconds from 0 to 86400, got '" + t[1].text + "'");
  } else if (name == "tap") {
    c.op = ScriptOp::Tap;
    // RestFrom writes straight into r.error, which is why it is tested before the path.
    auto path = RestFrom(line, t, 1, r.error);
    if (!r.error.empty()) return r;
    if (!path || path->empty()) return fail("usage: tap PATH");
    c.path = *path;
  } else if (name == "tap-at") {
    c.op = ScriptOp::TapAt;
    if (!want_args(2, "tap-at X Y")) return r;
    double x = 0, y = 0;
    if (!ParseNumber(t[1].text, x) || !ParseNumber(t[2].text, y) || x < 0 || y < 0 || x > 1e6 ||
        y > 1e6)
      return fail("tap-at needs two pixel coordinates of 0 or more, got '" + t[1].text + "' '" +
                  t[2].text + "'");
    // The limit of 1e6 is below 2^24, so whole pixel positions stay exact as floats.
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
  } else if (name == "drag") {
    c.op = ScriptOp::Drag;
    if (!want_args(4, "drag X1 Y1 X2 Y2")) return r;
    double v[4] = {};
    for (int i = 0; i < 4; ++i)
      if (!ParseNumber(t[static_cast<size_t>(i) + 1].text, v[i]) || v[i] < 0 || v[i] > 1e6)
        return fail("drag needs four pixel coordinates of 0 or more");
    c.x = static_cast<float>(v[0]);
    c.y = static_cast<float>(v[1]);
    c.x2 = static_cast<float>(v[2]);
    c.y2 = static_cast<float>(v[3]);
  } else if (name == "key") {
    c.op = ScriptOp::Key;
    if (!want_args(1, "key NAME")) return r;
    auto key = engine::KeyCodeFromName(t[1].text);
    if (!key) return fail("unknown key '" + t[1].text + "'");
    c.key = *key;
  } else if (name == "type") {
    c.op = ScriptOp::Type;
    auto text = RestFrom(line, t, 1, r.error);
    if (!r.error.empty()) return r;
    if (!text || text->empty()) return fail("usage: type TEXT");
    c.text = *text;
  } else if (name == "pause" || name == "resume" || name == "quit") {
    c.op = name == "pause" ? ScriptOp::Pause : name == "resume" ? ScriptOp::Resume : ScriptOp::Quit;
    if (!want_args(0, name.c_str())) return r;
  } else if (name == "dump") {
    c.op = ScriptOp::Dump;
    // The path is optional here: a bare "dump" leaves c.path empty.
    auto path = RestFrom(line, t, 1, r.error);
    if (!r.error.empty()) return r;
    if (path) c.path = *path;
  } else if (name == "screenshot") {
    c.op = ScriptOp::Screenshot;
    auto file = RestFrom(line, t, 1, r.error);
    if (!r.error.empty()) return r;
    if (!file || file->empty()) return fail("usage: screenshot FILE.png");
    if (!EndsWithPng(*file)) return fail("screenshot writes PNG files: the name must end in .png");
    c.path = *file;
  } else if (name == "expect") {
    c.op = ScriptOp::Expect;
    // Only one token is the path, so a path with spaces needs quotes while the text does not:
    // expect "Big Door" Open it gives the path Big Door and the text "Open it". An empty text has
    // to be written as "".
    if (args < 2) return fail("usage: expect PATH TEXT");
    c.path = t[1].text;
    auto text = RestFrom(line, t, 2, r.error);
    if (!r.error.empty()) return r;
    c.text = text.value_or("");
    if (c.path.empty()) return fail("usage: expect PATH TEXT");
  } else if (name == "await") {
    c.op = ScriptOp::Await;
    if (args < 2) return fail("usage: await SECONDS PATH");
    // Unlike wait, zero is refused here.
    if (!ParseNumber(t[1].text, c.seconds) || c.seconds <= 0 || c.seconds > 3600)
      return fail("await needs real seconds above 0 and at most 3600, got '" + t[1].text + "'");
    auto path = RestFrom(line, t, 2, r.error);
    if (!r.error.empty()) return r;
    if (!path || path->empty()) return fail("usage: await SECONDS PATH");
    c.path = *path;
  } else if (name == "await-log") {
    c.op = ScriptOp::AwaitLog;
    if (args < 2) return fail("usage: await-log SECONDS TEXT");
    if (!ParseNumber(t[1].text, c.seconds) || c.seconds <= 0 || c.seconds > 3600)
      return fail("await-log needs real seconds above 0 and at most 3600, got '" + t[1].text + "'");
    auto text = RestFrom(line, t, 2, r.error);
    if (!r.error.empty()) return r;
    if (!text || text->empty()) return fail("usage: await-log SECONDS TEXT");
    c.text = *text;
  } else if (name == "mark") {
    c.op = ScriptOp::Mark;
    auto text = RestFrom(line, t, 1, r.error);
    if (!r.error.empty()) return r;
    if (!text || text->empty()) return fail("usage: mark NAME");
    c.text = *text;
  } else {
    return fail("unknown command '" + name + "'");
  }
  r.command = std::move(c);
  return r;
}

}  // namespace

// The names must match the words ParseLine accepts. Without a default case, compilers that check
// enum switches can report an operation that was left out; "?" is for values outside the enum.
const char* ScriptOpName(ScriptOp op) {
  switch (op) {
    case ScriptOp::Frames:
      return "frames";
    case ScriptOp::Wait:
      return "wait";
    case ScriptOp::Tap:
      return "tap";
    case ScriptOp::TapAt:
      return "tap-at";
    case ScriptOp::Drag:
      return "drag";
    case ScriptOp::Key:
      return "key";
    case ScriptOp::Type:
      return "type";
    case ScriptOp::Pause:
      return "pause";
    case ScriptOp::Resume:
      return "resume";
    case ScriptOp::Dump:
      return "dump";
    case ScriptOp::Screenshot:
      return "screenshot";
    case ScriptOp::Expect:
      return "expect";
    case ScriptOp::Await:
      return "await";
    case ScriptOp::AwaitLog:
      return "await-log";
    case ScriptOp::Mark:
      return "mark";
    case ScriptOp::Quit:
      return "quit";
  }
  return "?";
}

ParsedScript ParseScript(std::string_view source) {
  ParsedScript out;
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first command's name.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  int number = 0;
  // The second condition lets an empty source pass through once, giving no commands and no error.
  // A final line break adds no extra line, as the source is empty by then.
  while (!source.empty() || number == 0) {
    ++number;
    size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
    // Accepts files with Windows line ends; the carriage return would otherwise stick to the last
    // argument.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) {
      // Commands already parsed are dropped, so an error never comes with half a script.
      out.commands.clear();
      out.error = ScriptError{number, "the line holds a NUL byte"};
      return out;
    }
    LineResult r = ParseLine(line);
    if (!r.error.empty()) {
      out.commands.clear();
      out.error = ScriptError{number, r.error};
      return out;
    }
    if (r.command) {
      // Counted from 1 with blank and comment lines included, so it matches the line in the
      // source.
      r.command->line = number;
      out.commands.push_back(std::move(*r.command));
    }
    if (end == std::string_view::npos) break;
  }
  return out;
}

}  // namespace app
