#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/services/web.h"
#include "runtime/xml/parse_xml.h"

namespace shell {

class MainClass;

// The cross-promotion object, one for each game (so two games in one process each have theirs):
// it fills the MoreGamesPanel `ad_mc2`
// from the more-games feed, one picture at a time in slot order, and the SingleGamePanel
// `ad_mc` from the single-game feed; it pages the panel's strip, closes the panels and raises
// the RatePrompt `rate_mc`. Bad feeds and pictures leave the panels empty but working.
class Mobile {
public:
    // The game's single Mobile, made on the first call; it lives as long as the game.
    static Mobile& getInstance(MainClass& root);
    // Made directly while the game has one, it throws "Singleton... use getInstance()".
    explicit Mobile(MainClass& root);
    ~Mobile();
    Mobile(const Mobile&) = delete;
    Mobile& operator=(const Mobile&) = delete;

    // The RateButton's action.
    void showRate();

    static constexpr bool PORTRAIT = false;
    static constexpr int TOTAL_GAMES = 11;
    static constexpr int GAME_NUMBER = 0;
    // Where the strip stands on its first and its second page.
    static constexpr double kFirstPage = -265;
    static constexpr double kSecondPage = PORTRAIT ? -1065 : -1692;
    static constexpr double kSlideSeconds = 0.5;

    const std::string RATE_URL;
    const std::string XML_URL;
    const std::string XML_URL2;

    std::vector<std::string> imagesArray;
    std::vector<std::string> linksArray;
    int currentImage = 0;
    std::string adLink;
    bool tweenEnded = true;

private:
    void init();
    void initArrows();
    // A feed's document; none, with a trace line naming the feed, when it did not arrive or
    // cannot be read.
    std::optional<rt::XmlDocument> readFeed(const rt::WebResult& result, const std::string& feed);
    void processXML2(const rt::WebResult& result);
    void loadImage(int n);
    void doneLoad2(const rt::PicturePtr& picture);
    void adClick2(const std::string& slotName);
    void processXML(const rt::WebResult& result);
    void doneLoad(const rt::PicturePtr& picture, const std::string& link);
    void closeAd2();
    void closeAd();
    void goLeft();
    void goRight();
    void slideStrip(double from, double to, int dotsFrame);

    void trace(std::string line);
    // The advert strip and the MoreGamesPanel as kept at creation.
    rt::Clip& advertStrip() const;
    rt::Clip& panel2() const;
    // Runs `work` guarded, and not at all once this Mobile is gone.
    std::function<void()> guarded(const std::string& name, std::function<void()> work);
    rt::WebService::Callback guardedAnswer(const std::string& name, std::function<void(const rt::WebResult&)> work);
    void onClick(rt::Clip& clip, const std::string& name, std::function<void()> work);

    MainClass& rootMc;
    std::weak_ptr<rt::Clip> topads;
    std::weak_ptr<rt::Clip> adMc2;
    std::weak_ptr<rt::Clip> adMc;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace shell
