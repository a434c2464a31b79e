#pragma once

#include <functional>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/alpha_group.hpp"

namespace game {

struct ChannelObj;

// Every screen of the game. A panel is made from its template by UIManager,
// asks the host for the channel record as it is created (for the safe-area
// inset), runs Init on its first frame, fades in, and is destroyed by the
// manager when its fade-out ends. From the moment it starts hiding it takes
// no input: the pointer goes through it, its buttons are inert and the panel
// itself is switched off, until it is shown again.
class BasePanel : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BasePanel>& c);

    bool OpenButtnAnime = false;  // play the entry animation of `buttons`
    float fadeTime = 1.0f;        // seconds of that animation
    engine::Handle<engine::GameObject> rectTransform;
    engine::Handle<engine::GameObject> formTransForm;  // the content: moved, scaled, inset
    bool IsPortrait = false;
    std::vector<engine::Handle<engine::GameObject>> buttons;
    engine::Handle<engine::AlphaGroup> canvasGroup;       // on the first child
    engine::Handle<engine::AlphaGroup> panelCanvasGroup;  // on the root
    int hight = 0;                                        // last inset applied in portrait
    int width = 0;                                        // last inset applied in landscape
    std::function<void()> hideCellBack;                   // called when the fade-out ends

    virtual void Init() = 0;
    virtual void ShowPanel();
    virtual void HidePanel(std::function<void()> cellBack);

    void PanelFadeIn();
    void PanelFadeOut();

    // The creation step: the alpha groups, and the channel request.
    void awake() override;

    // Between the manager's HidePanel and the end of the fade-out.
    bool hiding() const { return hiding_; }
    // Whether it stays up when a scene is left; others are hidden then.
    virtual bool keptAcrossScenes() const { return false; }

protected:
    // The first-frame hook: Init, then the buttons' entry animation.
    void start() override;
    void ButtonsAnime();

    engine::GameObject* content() const;
    void applySafeArea(const ChannelObj& channel);

private:
    friend class UIManager;
    void startHiding();
    // Cancels the fade-out and puts the panel back as it was before it.
    void comeBack();
    void takeInput(bool on);

    bool hiding_ = false;
};

}  // namespace game
