/*
 * Describes the manicure as data for CareStage: which clips it has, what their frames trigger and
 * how each tool moves them. Scrubbing with a held tool steps a clip forward, and a frame action in
 * that clip runs the tool's done step by name. That step puts the tool down and leads through
 * praise to the next offer. A step name must therefore be spelled alike in the clip tables and in
 * the tools table, and a clip path must match the hand's placements.
 */
#include "care_stages/nail_care/care_variant.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "care_stages/nail_care/shared_actions.h"

namespace care_stages::nail_care {

namespace {

constexpr EffectSound kShower = &shell::Sounds::showersound;
// The towel sounds lie past frame 240 because one clip serves two tools: in kDrop, tool 1 ends at
// 240 and tool 5 goes on from there, so frame 252 is heard under the towel.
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
// This clip plays by itself instead of being scrubbed: pasteDrop starts it at frame 2, past the
// stop on frame 1, and frame 32 runs tool 2's done step.
constexpr FrameAction kPaste[] = {stopAt(1), stepAt(32, "funA60")};

// Keyed by the class names that defineHandSymbols registers, not by the child names in the clip
// paths. The dust classes follow the order of kDustClasses, so nail 1 sets flag 1.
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

// A tool's cursorFrame must equal the first number of its scrub row. With tool 1, drop_mc goes
// from frame 1 to 240 in 239 overlapping moves; frame 240 runs funA50, which puts the tool down.
// Tool 5 then needs 209 more to reach 449. The limit is tested on the row's first Step clip only,
// so in the row for frame 10 drop1_mc decides for all three clips. Paste, cutter and file have no
// rows. Tool 10 has no caption steps, so toolDone goes straight on to panelWait.
const CareVariant& manicure() {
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
            {2, "funA50", "funAs1", "funA52", "funA53"},
            {3, "funA60", "funA61", "funA62", "funA63"},
            {4, "funA70", "funA71", "funA72", "funA73"},
            {5, "funA80", "funA81", "funA82", "funA83"},
            {6, "funA90", "funA91", "funA92", "funA93"},
            {7, "funA100", "funA101", "funA102", "funA103"},
            {8, "funA10", "funA11", "funA12", "funA13"},
            {9, "funA20", "funA21", "funA22", "funA23"},
            {10, "funA30", "funA31", "funA32", "funA33"},
            {11, "funA40", nullptr, nullptr, nullptr},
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
