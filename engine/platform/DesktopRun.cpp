#include "engine/platform/DesktopRun.h"

#include "engine/core/Console.h"
#include "engine/core/ErrorGuard.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

namespace engine {

void startGameIn(Runtime& rt, const StartGame& startGame) {
    guarded([&] { startGame(rt); });
    rt.director().applyPendingScene();
}

void ScriptStepPerformer::operator()(const ScriptStep& s) {
    switch (s.kind) {
        case ScriptStep::Kind::Down:
            rt_.touchBegan(SdlInput::kMouseTouchId, s.point);
            break;
        case ScriptStep::Kind::Move:
            rt_.touchMoved(SdlInput::kMouseTouchId, s.point);
            break;
        case ScriptStep::Kind::Up:
            rt_.touchEnded(SdlInput::kMouseTouchId, s.point);
            break;
        case ScriptStep::Kind::Key:
            rt_.keyReleased(s.key);
            break;
        case ScriptStep::Kind::Shot:
            if (!saveScreenshot(s.path)) {
                log("[script] line " + std::to_string(s.line) + ": cannot save " + s.path);
                failed_ = true;
            }
            break;
        case ScriptStep::Kind::Wait:
            break;
    }
}

}  // namespace engine
