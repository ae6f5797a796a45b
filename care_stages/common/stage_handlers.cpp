/*
 * Adds and removes stage-wide handlers by event type and key, so a removal must name the same pair
 * as the registration, while the function itself is not needed.
 */
#include "care_stages/common/stage_handlers.h"

namespace care_stages {

void listenOnStage(shell::MainClass& main, const StageHandler& handler, std::function<void(rt::Event&)> operation) {
    main.listen(main.runtime.stage(), handler.type, handler.key, std::move(operation));
}

void removeStageHandlers(shell::MainClass& main, std::span<const StageHandler> handlers) {
    rt::Stage& stage = main.runtime.stage();
    for (const StageHandler& handler : handlers) stage.off(handler.type, handler.key);
}

}  // namespace care_stages
