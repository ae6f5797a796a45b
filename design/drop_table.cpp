#include "design/studio.h"

namespace design {

const RuleChange* Studio::change(int cursorFrame, int nail, RuleChange::Kind kind) const {
    for (const RuleChange& c : tables_.drops.changes)
        if (c.cursorFrame == cursorFrame && c.nail == nail && c.kind == kind) return &c;
    return nullptr;
}

// The rules stand in CursorFrame order: the families in tray order, the kinds in kind order.
void Studio::buildRules() {
    for (const ItemFamily& family : tables_.families) {
        if (family.shows == Shows::OnNails)
            addNailRules(family);
        else
            addFigureRules(family);
    }
}

void Studio::addNailRules(const ItemFamily& family) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        int frame = family.cursorFrame(kind);
        for (int nail = 1; nail <= kNails; ++nail) {
            DropRule rule;
            rule.cursorFrame = frame;
            rule.target = inFigure("nail" + std::to_string(nail));
            rule.link = change(frame, nail, RuleChange::SeparateTest) ? Link::Separate
                                                                      : tables_.drops.nailLinks[size_t(nail - 1)];
            rule.sound = !change(frame, nail, RuleChange::Silent);
            rule.releasesItem = family.releasesItem;
            if (*family.familyClip) rule.familyClip = inFigure(family.familyClip);
            rule.kindClip = inFigure(family.kindClip(kind));
            rule.kindFrame = kInUse;
            rule.solid = false;
            rule.layer = rule.kindClip + "." + family.layer(kind, nail);
            for (int other = 1; other <= kKinds; ++other) {
                if (other == kind) continue;
                std::string otherClip = inFigure(family.kindClip(other));
                rule.exclusions.emplace_back(otherClip, otherClip + "." + family.layer(other, nail));
                if (*family.recordField) rule.recordCleared.push_back(family.recordOf(other, nail));
            }
            rule.markerFrame = nail + 1;
            if (*family.recordField) rule.recordField = family.recordOf(kind, nail);
            rules_.push_back(std::move(rule));
        }
    }
}

// One chain of six rules on the figure clip, which shows one kind at a time: a drop replaces the
// kind worn before.
void Studio::addFigureRules(const ItemFamily& family) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        int frame = family.cursorFrame(kind);
        DropRule rule;
        rule.cursorFrame = frame;
        rule.target = inFigure(family.kindClip(kind));
        rule.link = kind == 1 ? Link::Separate : Link::Else;
        rule.sound = !change(frame, 0, RuleChange::Silent);
        rule.releasesItem = family.releasesItem;
        rule.kindClip = rule.target;
        rule.kindFrame = kind + 1;
        rule.solid = true;
        rule.markerFrame = 0;
        if (*family.recordField) {
            rule.recordField = family.recordOf(kind, 0);
            for (int other = 1; other <= kKinds; ++other)
                if (other != kind) rule.recordCleared.push_back(family.recordOf(other, 0));
        }
        rules_.push_back(std::move(rule));
    }
}

// The CursorFrame is compared first; the overlap is computed only for the held item's rules.
bool Studio::passes(const DropRule& rule, const rt::Clip& cursor) const {
    return cursor.currentFrame() == rule.cursorFrame && rt::overlaps(cursor.child("hitMc"), clip(rule.target));
}

void Studio::apply(const DropRule& rule) {
    if (rule.sound) main_.sounds.appearsound();
    if (rule.releasesItem) putDown();
    if (!rule.familyClip.empty()) clip(rule.familyClip).gotoAndStop(kInUse);
    rt::Clip& kind = clip(rule.kindClip);
    if (rule.solid) kind.alpha = 1;
    kind.gotoAndStop(rule.kindFrame);
    if (!rule.layer.empty()) clip(rule.layer).visible = true;
    for (const auto& [otherKind, otherLayer] : rule.exclusions)
        if (clip(otherKind).currentFrame() == kInUse) clip(otherLayer).visible = false;
    if (rule.markerFrame) clip("stt").gotoAndStop(rule.markerFrame);
    for (const std::string& hidden : rule.recordCleared) main_.designRecord.unset(hidden);
    if (!rule.recordField.empty()) main_.designRecord.set(rule.recordField);
}

// The ItemTray is looked up before anything changes: off the screen the DropTable does nothing.
void Studio::drop() {
    rt::Clip* itemTray = main_.root().find(tables_.trays.itemTray);
    if (!itemTray) return;
    rt::Clip& cursor = clip("dragMc");
    if (tables_.drops.releaseOverItemFirst) releaseOverItem(*itemTray, cursor);
    bool previousTested = false, previousPassed = false;
    for (const DropRule& rule : rules_) {
        bool tested = rule.link == Link::Separate || (previousTested && !previousPassed);
        bool passed = tested && passes(rule, cursor);
        if (passed) apply(rule);
        previousTested = tested;
        previousPassed = passed;
    }
    if (!tables_.drops.releaseOverItemFirst) releaseOverItem(*itemTray, cursor);
}

// On the polish page, a release over polish ItemButton k makes the DragCursor hold colour k;
// the tests are not chained, so the highest k overlapped wins. Polish is the first family.
void Studio::releaseOverItem(rt::Clip& itemTray, rt::Clip& cursor) {
    if (itemTray.currentFrame() != 1) return;
    const ItemFamily& polish = tables_.families.front();
    const rt::Clip& hotSpot = cursor.child("hitMc");
    for (int kind = 1; kind <= kKinds; ++kind)
        if (rt::overlaps(hotSpot, itemTray.at("Mdd1." + polish.button(kind)))) cursor.gotoAndStop(polish.cursorFrame(kind));
}

void Studio::removeDropTable() { main_.runtime.stage().off(rt::EventType::Release, tables_.drops.handler); }

}  // namespace design
