/*
 * Draws the mixing table: a panel holding the jar and the mixer switch, with the pouring and
 * stirring animation inside the jar. The animation is worked out frame by frame when its symbol is
 * built, so playing it needs no drawing code. Each of its stretches starts at the level and colour
 * where the one before stopped, which keeps the liquid from jumping. The instance names jarW, aa
 * and onSc form the paths the stage code uses.
 */
#include <cmath>

#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;

constexpr int kJarAnimationFrames = 162;
// Each label is the first frame of its stretch, which runs up to the frame before the next label:
// 2 to 57, 58 to 106 and 107 to 162. Frame 1 gets no art.
constexpr int kSecondIngredient = 2, kThirdIngredient = 58, kMixing = 107;  // its labels
constexpr double kBaseLevel = 0.3, kSecondLevel = 0.55, kFullLevel = 0.8;

const rt::Color kBase = art::kJarIngredients[0].colour;
// Each result is the start of the next blend, so a changed weight here also shifts the colours
// that follow.
const rt::Color kWithPigment = art::blend(kBase, art::kJarIngredients[1].colour, 0.7);
const rt::Color kWithShimmer = art::blend(kWithPigment, art::kJarIngredients[2].colour, 0.35);

// Y grows downwards, so a higher level gives a smaller y: 0.3 gives 28.6 and 0.8 gives -30.4.
double liquidTop(double level) { return 64 - 118 * level; }

// One frame of an ingredient pouring in: the bottle tipped over the jar, a drop falling, the
// level rising.
std::vector<rt::Shape> pouring(const art::Named& item, int f, double p, double from, double to, rt::Color was,
                               rt::Color becomes) {
    double level = from + (to - from) * p;
    std::vector<rt::Shape> shapes = {art::jarLiquid(0, 0, 1, level, art::blend(was, becomes, p))};
    art::append(shapes, art::ingredient(item, 40, -128, 0.6));
    // The remainder sends the drop back to the top at -100 once it would pass the liquid's
    // surface. At frame 2 the level is 0.3, so the fall is 128.6 long and the drop has covered 18
    // of it, which puts it at -82.
    double dropY = -100 + std::fmod(f * 9.0, liquidTop(level) + 100);
    shapes.push_back(rt::decoration(rt::ellipse(18, dropY, 6, 9, item.colour)));
    return shapes;
}

// Ingredients 2 and 3 pour in, then the jar is stirred until the polish is one colour.
rt::Symbol jarAnimation() {
    rt::Symbol s;
    s.name = "Group42_366";
    s.frames = kJarAnimationFrames;
    s.script = kJarAnimationScript;
    s.labels = {{"a1", kSecondIngredient}, {"a2", kThirdIngredient}, {"a3", kMixing}};
    for (int f = kSecondIngredient; f < kThirdIngredient; ++f) {
        // Dividing by one less than the number of frames makes p reach exactly 1 on the last of
        // them: frame 57 gives 55 / 55.
        double p = double(f - kSecondIngredient) / (kThirdIngredient - 1 - kSecondIngredient);
        s.art.push_back({f, f, pouring(art::kJarIngredients[1], f, p, kBaseLevel, kSecondLevel, kBase, kWithPigment)});
    }
    for (int f = kThirdIngredient; f < kMixing; ++f) {
        double p = double(f - kThirdIngredient) / (kMixing - 1 - kThirdIngredient);
        auto shapes = pouring(art::kJarIngredients[2], f, p, kSecondLevel, kFullLevel, kWithPigment, kWithShimmer);
        // Five specks stand 15 apart in x. The factor 3 staggers their heights: at frame 58 the
        // first is shifted down by 27 and the second by 9.
        for (int i = 0; i < 5; ++i)
            shapes.push_back(rt::decoration(
                rt::ellipse(-30 + 15 * i, liquidTop(kFullLevel) + 20 + 9 * ((f + 3 * i) % 5), 2.5, 2.5, kGold)));
        s.art.push_back({f, f, shapes});
    }
    for (int f = kMixing; f <= kJarAnimationFrames; ++f) {
        // The loop includes its last frame, so the divisor is the plain difference: frame 162
        // gives 55 / 55 and the jar ends on the mixed colour.
        double p = double(f - kMixing) / (kJarAnimationFrames - kMixing);
        rt::Color colour = art::blend(kWithShimmer, art::kMixedPolish, p);
        std::vector<rt::Shape> shapes = {art::jarLiquid(0, 0, 1, kFullLevel, colour)};
        double angle = f * 0.45;
        for (int i = 0; i < 3; ++i) {
            // 2.094 is about a third of a turn in radians, which spaces the three swirls evenly.
            // Their white share falls from 0.4 to 0, so they merge into the liquid on the last
            // frame.
            double a = angle + i * 2.094;
            shapes.push_back(rt::decoration(rt::ellipse(24 * std::cos(a), 20 + 14 * std::sin(a), 10, 5,
                                                        art::blend(colour, kWhite, 0.4 * (1 - p)))));
        }
        double spoonX = 20 * std::cos(angle);
        shapes.push_back(rt::decoration(rt::rect(spoonX - 3, -100, 6, 140, kDarkGrey)));
        s.art.push_back({f, f, shapes});
    }
    return s;
}

// Frame 1 empty, frame 2 with the first ingredient in; the JarAnimation draws the rest.
rt::Symbol mixingJar() {
    rt::Symbol s;
    s.name = "MixingJar";
    s.frames = 2;
    s.art.push_back({1, 1, art::jar(0, 0, 1, 0, kBase)});
    // The level and colour are those the first pour of the animation starts from, so the two join
    // without a jump.
    s.art.push_back({2, 2, art::jar(0, 0, 1, kBaseLevel, kBase)});
    rt::ChildPlacement animation;
    animation.name = "aa", animation.symbol = "Group42_366";
    s.children.push_back(animation);
    return s;
}

// Frame 1 off, frame 2 on.
rt::Symbol mixerSwitch() {
    rt::Symbol s;
    s.name = "MixerSwitch";
    s.frames = 2;
    // The text takes the half the knob leaves free: when on, the knob is centred at 16 and the
    // text spans -30 to 0.
    auto face = [](bool on) {
        return std::vector<rt::Shape>{
            rt::withOutline(rt::roundRect(-46, -36, 92, 72, 14, kWhite), kLilac, 3),
            rt::label(-46, -34, 92, 24, "Mixer", 15, kInk),
            rt::roundRect(-30, -4, 60, 28, 14, on ? kGreen : kGrey),
            rt::withOutline(rt::ellipse(on ? 16 : -16, 10, 12, 12, kWhite), kDarkGrey, 2),
            rt::label(on ? -30 : 0, -4, 30, 28, on ? "ON" : "OFF", 10, kWhite),
        };
    };
    s.art.push_back({1, 1, face(false)});
    s.art.push_back({2, 2, face(true)});
    return s;
}

rt::Symbol mixingPanel() {
    rt::Symbol s;
    s.name = "MixingPanel";
    s.art.push_back({1,
                     1,
                     {rt::roundRect(-224, -139, 460, 290, 28, rt::rgb(0x000000, 50)),
                      rt::withOutline(rt::roundRect(-230, -145, 460, 290, 28, rt::rgb(0xfff8fb)), kLilac, 4),
                      rt::label(-230, 108, 460, 32, "Mixing table", 20, kDeepPink)}});
    // The stage geometry adds the same offsets to the panel's position to place the hint areas:
    // 400 and -80 give the jar area x 320. A change to an offset there moves clip and area
    // together.
    rt::ChildPlacement jar;
    jar.name = "jarW", jar.symbol = "MixingJar", jar.x = geometry::kJarInPanel.x, jar.y = geometry::kJarInPanel.y;
    rt::ChildPlacement onSwitch;
    onSwitch.name = "onSc", onSwitch.symbol = "MixerSwitch";
    onSwitch.x = geometry::kSwitchInPanel.x, onSwitch.y = geometry::kSwitchInPanel.y;
    s.children = {jar, onSwitch};
    return s;
}

}  // namespace

void definePanelSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(jarAnimation());
    symbols.add(mixingJar());
    symbols.add(mixerSwitch());
    symbols.add(mixingPanel());
}

}  // namespace care_stages::mixing
