/*
 * Lays one dark picture over the HUD and switches it by the popup on top, answering whether the
 * HUD does the dimming for that popup.
 */
#include "game/aquarium_screen/hud/HudBackdrop.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/hud/HudArrangement.h"
#include "game/aquarium_screen/hud/HudLook.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kShadeZ = 2;
// The attendance popup itself is that slow to open.
constexpr float kAttendanceDelay = 1.f;

}  // namespace

HudBackdrop::HudBackdrop(Node& hud) : shade_(hud::addPicture(hud, "ui_bg_color.png", screenPoint({}))) {
    shade_.setAnchor(anchor::kBottomLeft);
    shade_.setContentSize(hud.contentSize());
    shade_.setColor({51, 51, 51});
    shade_.setOpacity(178);
    shade_.setLocalZ(kShadeZ);
    shade_.setVisible(false);
}

bool HudBackdrop::follow(ePOPUP_NUMBER topPopup) {
    if (topPopup != ePOPUP_NUMBER_ATTENDANCE) {
        shade_.setVisible(hudDimsFor(topPopup));
        return shade_.isVisible();
    }
    // Only the first call for the attendance popup starts the delayed showing; later ones must
    // neither restart it nor hide the shade again.
    if (!std::exchange(isAttendanceDimDone_, true)) {
        shade_.setVisible(false);
        shade_.run(sequence(delay(kAttendanceDelay), show()));
    }
    // True even while the delay still runs and the shade is hidden.
    return true;
}

}  // namespace shoalkin
