#include "design/hand/hand_design_studio.h"
#include "design/hand/hand_families.h"

namespace design::hand {

// Shows on the ResultHand every item of the DesignRecord: the highest recorded ring and band,
// and every recorded layer, which stack as the hand stacks its KindClips. It only shows.
void HandDesignStudio::designReplay(rt::Clip& resultHand) {
    resultHand.stop();
    const shell::DesignRecord& record = main_.designRecord;
    for (const ItemFamily& family : kHandFamilies) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            if (family.shows == Shows::AsFigureClip) {
                if (record.get(family.recordOf(kind, 0))) resultHand.at(family.kindClip(kind)).gotoAndStop(kind + 1);
                continue;
            }
            for (int nail = 1; nail <= kNails; ++nail) {
                if (!record.get(family.recordOf(kind, nail))) continue;
                if (*family.familyClip) resultHand.at(family.familyClip).gotoAndStop(kInUse);
                rt::Clip& kindClip = resultHand.at(family.kindClip(kind));
                kindClip.gotoAndStop(kInUse);
                kindClip.child(family.layer(kind, nail)).visible = true;
            }
        }
    }
}

}  // namespace design::hand
