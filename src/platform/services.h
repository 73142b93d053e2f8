#pragma once
// Outside services: banner adverts, the web portal's medal pop-up position, opening a web
// address, quitting, the address the program was loaded from and the stage scale mode.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

enum class AdvertPosition { Top, Bottom };

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool isSupported() const = 0;
  virtual void init(std::string_view unitId) = 0;  // the Android service takes the unit id
  virtual void create() = 0;
  virtual void show(AdvertPosition where) = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  // The player starts to act on a banner (the iOS service reports this).
  void onActionBegin(std::function<void()> fn) { actionBegin_ = std::move(fn); }
  void reportActionBegin() {
    if (actionBegin_) actionBegin_();
  }

 private:
  std::function<void()> actionBegin_;
};

// The desktop has no adverts: it reports no support and ignores every call.
class NoAdverts : public AdvertService {
 public:
  bool isSupported() const override { return false; }
  void init(std::string_view) override {}
  void create() override {}
  void show(AdvertPosition) override {}
  void hide() override {}
  void destroy() override {}
};

// A stand-in banner for the phone variants on a desktop: supported, so the game plays its banner
// rules as on a phone, and records what it is asked and whether a banner would be showing. It
// has no advert to show, so nothing is drawn where one would be.
class SimulatedAdverts : public AdvertService {
 public:
  bool isSupported() const override { return true; }
  void init(std::string_view unitId) override;
  void create() override;
  void show(AdvertPosition where) override;
  void hide() override;
  void destroy() override;
  bool created() const { return created_; }
  bool showing() const { return showing_; }
  AdvertPosition position() const { return position_; }
  // The calls as text: "init", "create", "show top", "show bottom", "hide", "destroy".
  const std::vector<std::string>& calls() const { return calls_; }
  const std::string& unitId() const { return unitId_; }

 private:
  std::string unitId_;
  bool created_ = false;
  bool showing_ = false;
  AdvertPosition position_ = AdvertPosition::Bottom;
  std::vector<std::string> calls_;
};

enum class StageScaleMode { ExactFit, ShowAll, NoScale };

// What a game controller's rumble tells of.
enum class Rumble { Kill, Death };

class Services {
 public:
  explicit Services(AdvertService& adverts) : adverts_(&adverts) {}

  AdvertService& adverts() { return *adverts_; }
  void setAdverts(AdvertService& a) { adverts_ = &a; }

  // Opens an http or https address in the system browser through the backend's opener and
  // records it; anything else is refused (false, nothing recorded). Without an opener the
  // address is only recorded.
  bool openUrl(std::string_view url);
  void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // A controller rumbles where one is plugged in and can; nothing happens otherwise.
  void rumble(Rumble what) {
    if (rumbler_) rumbler_(what);
  }
  void setRumbler(std::function<void(Rumble)> rumbler) { rumbler_ = std::move(rumbler); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  const std::string& loaderUrl() const { return loaderUrl_; }
  void setLoaderUrl(std::string url) { loaderUrl_ = std::move(url); }

  StageScaleMode scaleMode = StageScaleMode::ExactFit;

 private:
  AdvertService* adverts_;
  std::function<bool(const std::string&)> opener_;
  std::function<void(Rumble)> rumbler_;
  std::vector<std::string> opened_;
  bool quitRequested_ = false;
  std::string loaderUrl_ = "app:/dusklope";
};

// Whether a web address may be opened: http or https (any case) with a non-empty host, and no
// whitespace, control characters or backslashes anywhere.
bool isOpenableWebAddress(std::string_view url);
// Whether `host` is a plain host name: letters, digits, '-' and '.', not starting with '.' or
// '-', with an optional ":port".
bool isPlainHostName(std::string_view host);

}  // namespace dusk
