#include "platform/services.h"

#include <cctype>

namespace dusk {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// Long enough for any address the game opens; longer ones are refused rather than passed on.
constexpr size_t kMaxAddressLength = 4096;

}  // namespace

bool isOpenableWebAddress(std::string_view url) {
  if (url.size() > kMaxAddressLength) return false;
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // Whitespace and control characters could split or disguise the address on its way to the
    // browser; a backslash is read as a slash by some browsers and as part of the host by others.
    if (u <= 0x20 || u == 0x7f || c == '\\') return false;
  }
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(1, close - 1);  // an IPv6 literal
  } else {
    host = host.substr(0, host.find(':'));
  }
  return !host.empty();
}

bool Services::openUrl(std::string_view url) {
  if (!isOpenableWebAddress(url)) return false;
  opened_.emplace_back(url);
  // The opener is the backend's (the system's URL handler); the address never reaches a shell.
  return opener_ ? opener_(opened_.back()) : true;
}

void SimulatedAdverts::init(std::string_view unitId) {
  unitId_ = std::string(unitId);
  calls_.emplace_back("init");
}

void SimulatedAdverts::create() {
  created_ = true;
  calls_.emplace_back("create");
}

void SimulatedAdverts::show(AdvertPosition where) {
  position_ = where;
  showing_ = created_;  // like a real banner, there is nothing to show before one is made
  calls_.emplace_back(where == AdvertPosition::Top ? "show top" : "show bottom");
}

void SimulatedAdverts::hide() {
  showing_ = false;
  calls_.emplace_back("hide");
}

void SimulatedAdverts::destroy() {
  created_ = false;
  showing_ = false;
  calls_.emplace_back("destroy");
}

namespace {

constexpr size_t kMaxHostLength = 253 + 6;  // a DNS name and a ":port"

}  // namespace

bool isPlainHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  const size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace dusk
