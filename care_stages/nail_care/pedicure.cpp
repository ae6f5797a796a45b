/*
 * Supplies the foot's care screen as data for the same CareStage that runs the manicure, with its
 * own clip names, step names and timings. The frame scripts end tools by firing funB steps, which
 * defineSteps() binds to CareStage's methods through the tools table. Unlike the hand's clips, the
 * water, soap and rinse clips sit one level deeper, under leg_mc.waterdrop_mc. Pointer handling
 * differs too: a single move handler, started on a press, does both the guard and the scrub.
 */
#include "care_stages/nail_care/care_variant.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "care_stages/nail_care/shared_actions.h"

namespace care_stages::nail_care {

namespace {

// Tool 9 steps kDrop1 and kCream together, so it reaches two shower cues: frame 4 of kDrop1 after
// three steps from frame 1, and frame 254 of kCream after fourteen steps from 240, where tool 8
// left it.
constexpr EffectSound kShower = &shell::Sounds::showersound;
constexpr EffectSound kTowel = &shell::Sounds::towelsound;
constexpr EffectSound kSoap = &shell::Sounds::soapsound;
constexpr EffectSound kMelt = &shell::Sounds::meltsound;

// Water for tool 1, then the towel for tool 5, both silent.
constexpr FrameAction kDrop[] = {stopAt(1), stepAt(240, "funB50"), stepAt(449, "funB90")};
// Soap for tool 3, then the rinse for tool 4.
constexpr FrameAction kSoapClip[] = {
    stopAt(1), soundAt(4, kSoap), soundAt(61, kSoap), soundAt(97, kSoap), stepAt(240, "funB70"),
    soundAt(248, kShower), stepAt(540, "funB80"),
};
// Cream for tool 8; tool 9 carries it on to its rest frame 450.
constexpr FrameAction kCream[] = {
    stopAt(1), soundAt(4, kMelt), soundAt(36, kMelt), soundAt(69, kMelt), soundAt(111, kMelt),
    stepAt(240, "funB20"), soundAt(254, kShower), stopAt(450),
};
// The rinse for tool 9, then the towel for tool 10.
constexpr FrameAction kDrop1[] = {
    stopAt(1), soundAt(4, kShower), stepAt(240, "funB30"), soundAt(253, kTowel), soundAt(287, kTowel),
    soundAt(324, kTowel), stepAt(449, "funB40"),
};
// Needs no pointer moves once pasteDrop() has started it: reaching frame 32 fires funB60, which
// runs toolDone(2).
constexpr FrameAction kPaste[] = {stopAt(1), stepAt(32, "funB60")};

// Each dust class carries its nail number in its script, while dust() finds the clips by their
// place under leg_mc.dustnail.d. Swapping two dust scripts would set the flag of the wrong nail.
constexpr ClipScript kClipScripts[] = {
    {"Layer35_1211", kDrop},
    {"Layer36_1214", kSoapClip},
    {"Layer37_1206", kCream},
    {"yuio_1213", kDrop1},
    {"YUIYI_1182", kPaste},
    {"tryuuy_1219", kHintActions},
    {"Layer33_1196", kDust1Actions},
    {"Layer33copy_1198", kDust2Actions},
    {"Layer33copy2_1200", kDust3Actions},
    {"Layer33copy3_1202", kDust4Actions},
    {"Layer33copy4_1204", kDust5Actions},
};

using M = ScrubMove;

}  // namespace

// Guard comes before Scrub in the one move handler, so the cursor is shown or hidden before a
// scrub step can end the tool and put it down. With panelFades false, showPanel() only switches
// the panel to its shown frame.
const CareVariant& pedicure() {
    // The cream, tool 8, uses cursor frame 36, and its scrub row must say 36 too, or the cream
    // would never advance. The first row tests the HotSpot against waterdrop_mc but steps its
    // child drop_mc. Limits are exclusive: the towel's 449 still lets frame 448 step to 449, which
    // fires funB90. Tool 10 has show and hide steps but no offer, so its praise runs before
    // praiseHide() turns to the panel wait. That wait is funB43 here, since funB41 is tool 10's
    // praise, whereas funA41 is the manicure's panel wait.
    static const CareVariant variant{
        .screen = "level4",
        .body = "leg_mc",
        .hint = "hintMc1",
        .panel = "greatmc",
        .menuButton = "menubtn4",
        .menuExit = "MENUS5",
        .pasteClip = "leg_mc.paste1_mc",
        .dustClips = "leg_mc.dustnail.d",
        .nailClips = "leg_mc.nails.n",
        .cutFlags = "naa",
        .dustFlags = "daa",
        .playsAppear = false,
        .tracesPressedName = false,
        .armsMenuButton = false,
        .parksNextButton = true,
        .movesOnPress = true,
        .releaseStep = "va",
        .panelFades = false,
        .finishDisarmsIcon = false,
        .iconY = 340.3,
        .finish = Finish::AdvertBreak,
        .burstStep = "funB1",
        .firstOfferStep = "funBs3",
        .meterOps = {"hxx1", "hxx2", "hxx3", "hxx4", "hxx5", "hxx6", "hxx7"},
        .meterOff = "vcc1",
        .panelWait = "funB43",
        .panelStep = "rbn",
        .finishStep = "end1",
        .press = {rt::EventType::Press, "downFun01"},
        .release = {rt::EventType::Release, "upFun01"},
        .click = {rt::EventType::Click, "clickFun01"},
        .moves = {{{rt::EventType::Move, "MOVEFUN1"}, {MovePart::Guard, MovePart::Scrub}}},
        .tools = {{
            {.cursorFrame = 2, .done = "funB50", .show = "funBs1", .hide = "funB52", .offer = "funB53"},
            {.cursorFrame = 3, .done = "funB60", .show = "funB61", .hide = "funB62", .offer = "funB63"},
            {.cursorFrame = 4, .done = "funB70", .show = "funB71", .hide = "funB72", .offer = "funB73"},
            {.cursorFrame = 5, .done = "funB80", .show = "funB81", .hide = "funB82", .offer = "funB83"},
            {.cursorFrame = 6, .done = "funB90", .show = "funB91", .hide = "funB92", .offer = "funB93"},
            {.cursorFrame = 7, .done = "funB100", .show = "funB101", .hide = "funB102", .offer = "funB103"},
            {.cursorFrame = 8, .done = "funB10", .show = "funB11", .hide = "funB12", .offer = "funB13"},
            {.cursorFrame = 36, .done = "funB20", .show = "funB21", .hide = "funB22", .offer = "funB23"},
            {.cursorFrame = 10, .done = "funB30", .show = "funB31", .hide = "funB32", .offer = "funB33"},
            {.cursorFrame = 11, .done = "funB40", .show = "funB41", .hide = "funB42", .offer = nullptr},
        }},
        .scrubRows = {
            {2, "leg_mc.waterdrop_mc", {{M::Step, "leg_mc.waterdrop_mc.drop_mc"}}, 240},
            {10, "leg_mc.waterdrop_mc.drop1_mc",
             {{M::Step, "leg_mc.waterdrop_mc.drop1_mc"}, {M::Step, "leg_mc.ycream_mc"}, {M::Step, "leg_mc.mask1"}},
             240},
            {11, "leg_mc.waterdrop_mc.drop1_mc", {{M::Step, "leg_mc.waterdrop_mc.drop1_mc"}}, 800},
            {4, "leg_mc.waterdrop_mc.soap_mc",
             {{M::Step, "leg_mc.waterdrop_mc.soap_mc"}, {M::Hide, "leg_mc.paste1_mc"}}, 240},
            {5, "leg_mc.waterdrop_mc.soap_mc", {{M::Step, "leg_mc.waterdrop_mc.soap_mc"}}, 800},
            {6, "leg_mc.waterdrop_mc.drop_mc", {{M::Step, "leg_mc.waterdrop_mc.drop_mc"}}, 449},
            {36, "leg_mc.ycream_mc", {{M::Step, "leg_mc.ycream_mc"}}, 240},
        },
        .guardButtons = {"snd_mc", "snd_mc1", "moregames3", "menubtn4", "greatmc.nextBtn1"},
        .clipScripts = kClipScripts,
        .defineSymbols = defineFootSymbols,
        .placements = footPlacements,
    };
    return variant;
}

}  // namespace care_stages::nail_care
