#include "game/bridge/j_operate_function.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/client_ide.hpp"

namespace game {

void JOperateFunction::describe(engine::ClassBuilder<JOperateFunction>& c) {
    c.field("LBR", &JOperateFunction::LBR)
        .field("RP", &JOperateFunction::RP)
        .method("AcceptOperate", &JOperateFunction::AcceptOperate);
}

void JOperateFunction::AcceptOperate(std::string_view type) {
    log().info("接收到类型" + std::string(type) + ",请求显示");
    const std::string* starter = nullptr;
    if (type == JOperate::LBR) {
        log().info("福袋雨事件处理");
        starter = &LBR;
    } else if (type == JOperate::RP) {
        log().info("随机道具事件处理");
        starter = &RP;
    }
    if (!starter) return;
    // One game at a time: a second would stack its panel on the first, and
    // the first to end would take the other's starter with it.
    if (gameObject().childCount() > 0) {
        log().info("JOperateFunction: a game is still showing, \"" + std::string(type) +
                   "\" dropped");
        return;
    }
    if (engine::GameObject* copy = world().instantiate(*starter, &gameObject()))
        copy->setActive(true);
}

}  // namespace game
