// Copies a UTF-8 C++ source with the contents of its narrow string and
// character literals turned into Windows-1251 bytes, and everything else
// (comments, wide and UTF literals, code) left as it is. Clang has no
// -fexec-charset for Windows-1251; a narrow literal whose bytes are not UTF-8
// it keeps as they are, which gives the program the bytes the other
// compilers make of it.
//
// Usage: cp1251_literals INPUT OUTPUT
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier-like run just before `pos`: a literal's prefix (L, u8R, ...)
// or the digits of a number before a digit separator.
std::string RunBefore(const std::string& text, size_t pos) {
  size_t start = pos;
  while (start > 0 && IsIdentifierChar(text[start - 1])) --start;
  return text.substr(start, pos - start);
}

class Transcoder {
 public:
  Transcoder() : cd_(iconv_open("CP1251", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no CP1251");
  }
  ~Transcoder() { iconv_close(cd_); }
  Transcoder(const Transcoder&) = delete;
  Transcoder& operator=(const Transcoder&) = delete;

  std::string operator()(const std::string& utf8) {
    std::string in = utf8;
    std::string out(in.size(), '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
      throw std::runtime_error("a literal holds a character outside Windows-1251: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

class Converter {
 public:
  explicit Converter(const std::string& text) : text_(text) {}

  std::string Run() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (text_.compare(pos_, 2, "//") == 0) {
        CopyUntil("\n");
      } else if (text_.compare(pos_, 2, "/*") == 0) {
        CopyUntil("*/");
      } else if (c == '"' || (c == '\'' && !IsDigitSeparator())) {
        Literal(c);
      } else {
        out_ += text_[pos_++];
      }
    }
    return out_;
  }

 private:
  void CopyUntil(const std::string& end) {
    const size_t found = text_.find(end, pos_ + 2);
    const size_t stop = found == std::string::npos ? text_.size() : found + end.size();
    out_.append(text_, pos_, stop - pos_);
    pos_ = stop;
  }

  bool IsDigitSeparator() const {
    const std::string run = RunBefore(text_, pos_);
    return !run.empty() && run[0] >= '0' && run[0] <= '9';
  }

  void Literal(char quote) {
    const std::string prefix = RunBefore(text_, pos_);
    const bool raw = quote == '"' && !prefix.empty() && prefix.back() == 'R';
    const std::string encoding = raw ? prefix.substr(0, prefix.size() - 1) : prefix;
    const bool narrow = encoding.empty() || (encoding != "L" && encoding != "u" && encoding != "U" && encoding != "u8");
    out_ += text_[pos_++];
    std::string end(1, quote);
    if (raw) {
      const size_t open = text_.find('(', pos_);
      end = ")" + text_.substr(pos_, open - pos_) + "\"";
    }
    while (pos_ < text_.size() && text_.compare(pos_, end.size(), end) != 0) {
      if (!raw && text_[pos_] == '\\') {
        out_.append(text_, pos_, 2);
        pos_ += 2;
      } else if (narrow && static_cast<unsigned char>(text_[pos_]) >= 0x80) {
        size_t stop = pos_;
        while (stop < text_.size() && static_cast<unsigned char>(text_[stop]) >= 0x80) ++stop;
        out_ += transcode_(text_.substr(pos_, stop - pos_));
        pos_ = stop;
      } else {
        out_ += text_[pos_++];
      }
    }
    out_.append(text_, pos_, end.size());
    pos_ += end.size();
  }

  const std::string& text_;
  std::string out_;
  size_t pos_ = 0;
  Transcoder transcode_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cp1251_literals INPUT OUTPUT\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string converted = Converter(text).Run();
    std::ofstream out(argv[2], std::ios::binary);
    out << converted;
    if (!out) throw std::runtime_error("cannot write the output");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cp1251_literals: %s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
