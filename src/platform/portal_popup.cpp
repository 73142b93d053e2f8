/*
 * Decides whether a host is one of the portal's domains, and moves the pop-up accordingly on the
 * caller's word. isPortalDomain() puts both the host and each configured domain through
 * isPlainHostName() before comparing them; the two pop-up functions do no such check themselves.
 */
#include "platform/portal_popup.h"

namespace dusk {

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
  // Digits alone may follow the first colon, so a second colon fails here.
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {

// Changes ASCII letters and nothing else, whatever the locale.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

bool isPortalDomain(std::string_view host, std::span<const std::string> portalDomains) {
  if (!isPlainHostName(host)) return false;
  // The port is part of the comparison: "example.com:8080" does not match a configured
  // "example.com".
  for (const std::string& domain : portalDomains)
    if (isPlainHostName(domain) && equalNoCase(host, domain)) return true;
  return false;
}

void bringPortalPopUpForward(DisplayObject& popUp, float x, float y) {
  popUp.setX(x);
  popUp.setY(y);
  popUp.setVisible(true);
  if (Container* parent = popUp.parent()) parent->setChildIndex(popUp, parent->numChildren() - 1);
}

// The move is relative, so each further call shifts the pop-up by another `distance`.
void pushPortalPopUpAway(DisplayObject& popUp, float distance) { popUp.setX(popUp.x() - distance); }

}  // namespace dusk
