/*
 * Matches a host against configured domains and places a display object, keeping no state between
 * calls.
 */
#include "platform/portal_popup.h"

#include "platform/services.h"

namespace dusk {

namespace {

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

bool isPortalDomain(std::string_view host, std::span<const std::string> portalDomains) {
  if (!isPlainHostName(host)) return false;
  for (const std::string& domain : portalDomains)
    if (isPlainHostName(domain) && equalNoCase(host, domain)) return true;
  return false;
}

void bringPortalPopUpForward(DisplayObject& popUp, float x, float y) {
  popUp.setX(x);
  popUp.setY(y);
  popUp.setVisible(true);
  // The pop-up is itself counted: among 4 children the top index is 3. Without a parent there is
  // no order to change.
  if (Container* parent = popUp.parent()) parent->setChildIndex(popUp, parent->numChildren() - 1);
}

void pushPortalPopUpAway(DisplayObject& popUp, float distance) {
  // Relative, so calls add up: from x 10, two calls with 100 end at -190.
  popUp.setX(popUp.x() - distance);
}

}  // namespace dusk
