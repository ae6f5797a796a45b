/*
 * Supplies the hand's care screen as data for CareStage, which holds the behaviour. Pointer moves
 * go through scrubRows, which step a clip under the held tool; when the clip reaches a scripted
 * frame, its entry in kClipScripts fires a named step, and the tools table tells CareStage which
 * tool that step ends. Step names, clip paths and cursor frames therefore have to agree between
 * the scripts, the tables and the symbols from defineHandSymbols.
 */
#include "care_stages/nail_care/care_variant.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "care_stages/nail_care/shared_actions.h"

namespace care_stages::nail_care {

namespace {

// Pointers to members of shell::Sounds, so the constant tables below can name a sound without
// holding a Sounds object.
constexpr EffectSound kShower = &shell::Sounds::showersound;
constexpr EffectSound kTowel = &shell::Sounds::towelsound;
constexpr EffectSound kSoap = &shell::Sounds::soapsound;
constexpr EffectSound kMelt = &shell::Sounds::meltsound;

// Water for tool 1, then the towel for tool 5.
constexpr FrameAction kDrop[] = {
    stopAt(1), soundAt(12, kShower), stepAt(240, "funA50"), soundAt(252, kTowel), soundAt(286, kTowel),
    soundAt(317, kTowel), stepAt(449, "funA90"),
};
// Soap for tool 3, then the rinse for tool 4.
constexpr FrameAction kSoapClip[] = {
    stopAt(1), soundAt(5, kSoap), soundAt(60, kSoap), soundAt(120, kSoap), stepAt(240, "funA70"),
    soundAt(251, kShower), stepAt(541, "funA80"),
};
// Cream for tool 8; tool 9 carries it on to its rest frame 450.
constexpr FrameAction kCream[] = {
    stopAt(1), soundAt(4, kMelt), soundAt(56, kMelt), soundAt(104, kMelt), stepAt(240, "funA20"),
    soundAt(252, kShower), stopAt(450),
};
// The rinse for tool 9, then the towel for tool 10.
constexpr FrameAction kDrop1[] = {
    stopAt(1), soundAt(9, kShower), stepAt(240, "funA30"), soundAt(252, kTowel), soundAt(292, kTowel),
    soundAt(342, kTowel), stepAt(449, "funA40"),
};
// The paste isn't scrubbed: frame 1 holds it until pasteDrop() starts it at frame 2, and it then
// plays by itself to 32, where funA60 ends tool 2.
constexpr FrameAction kPaste[] = {stopAt(1), stepAt(32, "funA60")};

// Ties scripts to symbols by class name. One clip can serve two tools: Layer61_527 fires funA50 at
// 240 for tool 1, and the towel later steps it on from there to funA90 at 449 for tool 5.
constexpr ClipScript kClipScripts[] = {
    {"Layer61_527", kDrop},
    {"Layer62copy_531", kSoapClip},
    {"Layer62_533", kCream},
    {"rtey_529", kDrop1},
    {"rt6yu_530", kPaste},
    {"HintMc1_409", kHintActions},
    {"Layer60copy4_422", kDust1Actions},
    {"Layer60copy_421", kDust2Actions},
    {"Layer60_416", kDust3Actions},
    {"Layer60copy2_424", kDust4Actions},
    {"Layer60copy3_426", kDust5Actions},
};

using M = ScrubMove;

}  // namespace

// Built on the first call and kept for the rest of the program, so references to it stay valid.
// iconY matters only in firstOffer(); later slides change x alone, so the icon keeps that height.
const CareVariant& manicure() {
    // The first tools entry is tool 1, and step numbers don't follow tool order: funA50 ends tool
    // 1, funA10 ends tool 7. A scrub row applies when its first number equals the held tool's
    // cursorFrame; 3, 7 and 8 have no row, as the paste, cutter and file work through drops and
    // dust(). A row's limit is tested on its first Step clip, so the leading Hide in row 5 doesn't
    // affect the test. Tool 10 has no show step, so toolDone() goes straight to the panel wait.
    static const CareVariant variant{
        .screen = "level2",
        .body = "handMc",
        .hint = "hintMc",
        .panel = "great_mc",
        .menuButton = "menubtn2",
        .menuExit = "menus2",
        .pasteClip = "handMc.paste_mc",
        .dustClips = "handMc.dustnail.d",
        .nailClips = "handMc.nails.n",
        .cutFlags = "na",
        .dustFlags = "da",
        .playsAppear = true,
        .tracesPressedName = true,
        .armsMenuButton = true,
        .parksNextButton = false,
        .movesOnPress = false,
        .releaseStep = nullptr,
        .panelFades = true,
        .finishDisarmsIcon = true,
        .iconY = 307.3,
        .finish = Finish::HandDesign,
        .burstStep = "funA1",
        .firstOfferStep = "funAs3",
        .meterOps = {"hx1", "hx2", "hx3", "hx4", "hx5", "hx6", "hx7"},
        .meterOff = "vc1",
        .panelWait = "funA41",
        .panelStep = "hcf",
        .finishStep = "end",
        .press = {rt::EventType::Press, "downFun001"},
        .release = {rt::EventType::Release, "upFun001"},
        .click = {rt::EventType::Click, "clickFun001"},
        .moves = {{{rt::EventType::Move, "MOVEFUN"}, {MovePart::Scrub}},
                  {{rt::EventType::Move, "mmove_Fun1"}, {MovePart::Guard}}},
        .tools = {{
            {.cursorFrame = 2, .done = "funA50", .show = "funAs1", .hide = "funA52", .offer = "funA53"},
            {.cursorFrame = 3, .done = "funA60", .show = "funA61", .hide = "funA62", .offer = "funA63"},
            {.cursorFrame = 4, .done = "funA70", .show = "funA71", .hide = "funA72", .offer = "funA73"},
            {.cursorFrame = 5, .done = "funA80", .show = "funA81", .hide = "funA82", .offer = "funA83"},
            {.cursorFrame = 6, .done = "funA90", .show = "funA91", .hide = "funA92", .offer = "funA93"},
            {.cursorFrame = 7, .done = "funA100", .show = "funA101", .hide = "funA102", .offer = "funA103"},
            {.cursorFrame = 8, .done = "funA10", .show = "funA11", .hide = "funA12", .offer = "funA13"},
            {.cursorFrame = 9, .done = "funA20", .show = "funA21", .hide = "funA22", .offer = "funA23"},
            {.cursorFrame = 10, .done = "funA30", .show = "funA31", .hide = "funA32", .offer = "funA33"},
            {.cursorFrame = 11, .done = "funA40", .show = nullptr, .hide = nullptr, .offer = nullptr},
        }},
        .scrubRows = {
            {2, "handMc.drop_mc", {{M::Step, "handMc.drop_mc"}}, 240},
            {10, "handMc.drop1_mc",
             {{M::Step, "handMc.drop1_mc"}, {M::Step, "handMc.cream_mc"}, {M::Step, "handMc.mask1"}}, 240},
            {11, "handMc.drop1_mc", {{M::Step, "handMc.drop1_mc"}}, 800},
            {4, "handMc.soap_mc", {{M::Step, "handMc.soap_mc"}, {M::Hide, "handMc.paste_mc"}}, 450},
            {5, "handMc.soap_mc", {{M::Hide, "handMc.paste_mc"}, {M::Step, "handMc.soap_mc"}}, 900},
            {6, "handMc.drop_mc", {{M::Step, "handMc.drop_mc"}}, 800},
            {9, "handMc.cream_mc", {{M::Step, "handMc.cream_mc"}}, 240},
        },
        .guardButtons = {"snd_mc", "snd_mc1", "moregames3", "menubtn2", "great_mc.nextBtn1"},
        .clipScripts = kClipScripts,
        .defineSymbols = defineHandSymbols,
        .placements = handPlacements,
    };
    return variant;
}

}  // namespace care_stages::nail_care
