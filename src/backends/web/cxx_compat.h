#pragma once
// Included before every file of the web build: the pieces of C++20 the game uses that
// Emscripten's standard library does not have yet, made from the compiler's own built-ins.

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
           is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// Floating-point to_chars and from_chars (shortest round trip; plain format), made from printf
// and strtod, which the C library has.
#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
  char sci[40], fixed[400];
  if (std::isnan(value) || std::isinf(value)) {
    std::snprintf(sci, sizeof sci, "%s%s", std::signbit(value) ? "-" : "",
                  std::isnan(value) ? "nan" : "inf");
  } else {
    // The fewest significant digits that read back as the same value; printf rounds the
    // exact value, so those digits are also the nearest ones.
    int digits = 1;
    for (; digits < 17; ++digits) {
      std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
      if (std::strtod(sci, nullptr) == value) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // The same digits in fixed notation; the shorter of the two is written, fixed on a tie.
    const int decimals = digits - 1 - exponent;
    if (decimals >= 0 || exponent < 300) {
      std::snprintf(fixed, sizeof fixed, "%.*f", decimals > 0 ? decimals : 0, value);
      if (std::strlen(fixed) <= std::strlen(sci)) std::memcpy(sci, fixed, std::strlen(fixed) + 1);
    }
  }
  const size_t n = std::strlen(sci);
  if (size_t(last - first) < n) return {last, errc::value_too_large};
  std::memcpy(first, sci, n);
  return {first + n, errc()};
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return to_chars(first, last, double(value));
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  // from_chars takes no leading space, no '+' and no hexadecimal form.
  char text[512];
  const size_t n = size_t(last - first);
  if (n == 0 || n >= sizeof text || *first == '+' || *first == ' ' || *first == '\t' ||
      *first == '\n')
    return {first, errc::invalid_argument};
  std::memcpy(text, first, n);
  text[n] = 0;
  for (size_t i = 0; i < n; ++i)
    if (text[i] == 'x' || text[i] == 'X') text[i] = 0;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text) return {first, errc::invalid_argument};
  if (errno == ERANGE && std::isinf(v)) return {first + (end - text), errc::result_out_of_range};
  value = v;
  return {first + (end - text), errc()};
}
}  // namespace std
#endif

#if !defined(__cpp_lib_jthread)
#include <thread>
namespace std {
// A thread joined when it goes; the web build makes no threads, but the code that would is
// compiled all the same.
class jthread {
 public:
  template <class F, class... A>
  explicit jthread(F&& f, A&&... a) : t_(std::forward<F>(f), std::forward<A>(a)...) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) noexcept = default;
  ~jthread() {
    if (t_.joinable()) t_.join();
  }
  void join() { t_.join(); }
  bool joinable() const { return t_.joinable(); }

 private:
  thread t_;
};
}  // namespace std
#endif
