/*
 * Runs the outfit carousel and the unlock panels over its pigs. Creation makes one pig per
 * catalogue record and shifts all positions so that the worn outfit stands in the centre slot.
 * Each frame then eases the pigs towards their slots, turns input into one change of position,
 * applies it round the ring and finally looks at clicks; an open popup stops everything after the
 * easing. Position is the shared state: the pig whose rounded position is the centre slot is the
 * selected one, and each panel watches its own pig's position to fade in or out.
 */
#include "frontend/skin_select.h"

#include <algorithm>
#include <cmath>

#include "combat/pig/pig_strikes.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/input/input_actions.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "frontend/ads.h"
#include "frontend/interface_props.h"
#include "frontend/lock_caption.h"
#include "frontend/popups.h"
#include "frontend/skins.h"
#include "progress/achievement_widgets.h"

namespace {
constexpr double kEase = 0.3;  // of the way to its slot a pig moves each frame

int Rounded(double position) { return static_cast<int>(std::lround(position)); }

// The exit popup (or any popup) is up and not on its way out.
bool PopupShowing() {
  // A popup already on its way out does not count, so the ring takes input again while it is still
  // leaving.
  bool showing = false;
  eng::ForEach<MenuPopup>([&](MenuPopup& popup) { showing = showing || !popup.hide; });
  return showing;
}

// The button that asks for a rewarded video for an outfit only a video opens.
void CreateAdUnlockButton(Player& pig, const std::string& id) {
  BuyButton& button = eng::Create<BuyButton>(pig.x, pig.y - 154);
  button.mid = "adUnlock";
  button.cid = id;
  button.parent = pig;
}

// Null for an index outside the catalogue, such as the panel's initial -1, so callers need a
// fallback.
const SkinRecord* RecordAt(int index) {
  if (index < 0 || index >= static_cast<int>(global.skins.size())) return nullptr;
  return &global.skins[static_cast<std::size_t>(index)];
}

// The developer keys pose every pig instead of turning the ring.
void PoseForDevelopers(const SkinSelect& carousel, const std::vector<eng::Ref<Player>>& pigs) {
  const bool up = KeyPressTranslated(carousel, action::Up), down = KeyPressTranslated(carousel, action::Down);
  const bool right = KeyPressTranslated(carousel, action::Right), left = KeyPressTranslated(carousel, action::Left);
  for (const eng::Ref<Player>& ref : pigs) {
    Player* pig = ref.get();
    if (!pig) continue;
    // The poses are set in a fixed order, so with several keys down the last one wins: right and
    // left together leave the pig facing left.
    if (up) pig->SetPose(25);
    if (down) pig->SetPose(0);
    if (right) {
      pig->dir = 1;
      pig->SetPose(1);
    }
    if (left) {
      pig->dir = -1;
      pig->SetPose(1);
    }
  }
}
}  // namespace

void SkinItemSelect(Player& pig, bool push) {
  // Noted before the loop, because the loop moves this pig too. Reading pig.position there would
  // give the pigs after it a shift of zero and tear the ring apart.
  const double before = pig.position;
  PlayerDoStrike(pig, pig.dir, -1);
  const SkinRecord* record = RecordAt(pig.skinIndex);
  // The record's id comes first, because a pig whose base sheet is missing wears the default
  // outfit and its skin field then says "default".
  const std::string id = record ? record->id : pig.skin;
  // A previewed outfit never reaches the config. One that only a video opens swaps the select
  // button for the ad button, which is given the outfit's id; one with a stats lock keeps the
  // select button, as an unlocked one does.
  if (!pig.skinPreview) {
    if (Config* config = ConfigInstance()) config->skins[0] = id;
    MobileButtonTransform("skinAd", "gameSelect");
  } else if (pig.adLocked) {
    MobileButtonTransform("gameSelect", "skinAd", id);
  } else {
    MobileButtonTransform("skinAd", "gameSelect");
  }
  eng::ForEach<Player>([&](Player& other) {
    other.selected = &other == &pig;
    // Example: a pig at 3.6 gives every pig +0.4, so it lands on 4 exactly and the spacing stays
    // whole.
    if (push) other.position += SkinSelect::kCentreSlot - before;
  });
}

void SkinSelect::OnCreate() {
  HideAchievementBars();
  CameraZoom(0.9);
  const eng::View& view = eng::SceneView();
  const Config* config = ConfigInstance();
  const std::string worn = config ? config->skins[static_cast<std::size_t>(playerId)] : "default";
  for (std::size_t i = 0; i < global.skins.size(); ++i) {
    const SkinRecord& record = global.skins[i];
    const int index = static_cast<int>(i);
    // One after another, the pigs drop to the ground.
    Player& pig = eng::Create<Player>(view.x + view.w / 2, eng::TheWorld().SceneHeight() / 2 - 10.0 * index);
    pig.controllable = false;
    pig.position = index;
    pig.skinIndex = index;
    if (record.id == worn) {
      pig.selected = true;
      selectedIndex = index;
    }
    // Must come before the test below, since dressing the pig is what sets skinPreview.
    SkinSet(pig, record.id);
    // Locked but without a stats lock means that only a video opens it. The other pigs get a panel
    // even when unlocked; it then has no label to draw.
    if (pig.skinPreview && !record.lock) {
      pig.adLocked = true;
      CreateAdUnlockButton(pig, record.id);
    } else {
      eng::Create<PlayerLockInfo>(pig.x, pig.y).parent = pig;
    }
    items.emplace_back(pig);
  }
  // Done after the loop, once selectedIndex is known. With 15 outfits and number 11 worn, pig 0
  // gets 4 - 11 = -7, which Rotate wraps to 8. If no record matches, selectedIndex stays 0 and the
  // first pig is centred.
  for (const eng::Ref<Player>& ref : items)
    if (Player* pig = ref.get()) pig->position += kCentreSlot - selectedIndex;
}

double SkinSelect::SlideToSlots() {
  const eng::View& view = eng::SceneView();
  x = view.x + view.w / 2;
  y = view.y + view.h / 2;
  // Whole slots that fit the view. For a view 1120 wide k is 7, so left is 560 - 560 - 80 = -80
  // from the view's edge and slot 4 lies at -80 + 640 = 560, the middle.
  const double k = std::floor(view.w / kSlotWidth);
  const double left = view.x + view.w * 0.5 - kSlotWidth / 2 * k - kSlotWidth / 2;
  for (const eng::Ref<Player>& ref : items)
    if (Player* pig = ref.get()) pig->x += kEase * (left + kSlotWidth * pig->position - pig->x);
  return left;
}

double SkinSelect::Turn() {
  const eng::InputState& input = eng::Input();
  // Later sources replace earlier ones instead of adding up: a key overrides the wheel, and a drag
  // overrides both.
  double change = 0.3 * input.Wheel();
  const Config* config = ConfigInstance();
  if (config && config->dev) {
    PoseForDevelopers(*this, items);
  } else {
    if (KeyPressTranslated(*this, action::Right)) change = -1;
    if (KeyPressTranslated(*this, action::Left)) change = 1;
  }
  if (input.MousePressed(eng::MouseButton::Left)) xMouseStart = input.MouseX();
  if (input.MouseHeld(eng::MouseButton::Left)) {
    const double moved = input.MouseX() - xMouseStart;
    // The start point moves along every frame, so this asks for more than 5 px within one frame.
    // Once dragging, smaller moves count too: 20 px turn the ring by 0.1 slot.
    if (std::abs(moved) > 5) dragging = true;
    if (dragging) change = moved * 0.005;
    xMouseStart = input.MouseX();
  }
  if (input.MouseReleased(eng::MouseButton::Left)) {
    // Kept for Click, which runs later in the same frame and must not take the end of a drag for a
    // click on a pig.
    swiped = dragging;
    dragging = false;
    for (const eng::Ref<Player>& ref : items) {
      Player* pig = ref.get();
      if (pig && Rounded(pig->position) == kCentreSlot) {
        // Snaps the ring: a drag may stop between slots, and the push brings the nearest pig to
        // the exact centre.
        SkinItemSelect(*pig, true);
        break;
      }
    }
  }
  return change;
}

void SkinSelect::Rotate(double change, double left) {
  const double n = static_cast<double>(items.size());
  for (const eng::Ref<Player>& ref : items) {
    Player* pig = ref.get();
    if (!pig) continue;
    pig->position += change;
    // Round the ring: a pig leaving one end comes in at the other, from just outside the view.
    if (pig->position > n) {
      pig->position -= n;
      pig->x = left + kSlotWidth * pig->position - 256;
    } else if (pig->position < 0) {
      pig->position += n;
      pig->x = left + kSlotWidth * pig->position + 256;
    }
    const bool centred = Rounded(pig->position) == kCentreSlot;
    const bool became = centred && !pig->selected;
    pig->selected = centred;
    // No push during a drag, or the ring would jump under the pointer; the release does it
    // instead. The wheel needs two steps of 0.3: 3.3 still rounds to 3, while 3.6 rounds to 4 and
    // is pushed home.
    if (became) SkinItemSelect(*pig, !dragging);
    pig->scale = pig->selected ? 1.2 : 1;
  }
}

void SkinSelect::Click() {
  const eng::InputState& input = eng::Input();
  if (!input.MouseReleased(eng::MouseButton::Left) || swiped) return;
  for (const eng::Ref<Player>& ref : items) {
    Player* pig = ref.get();
    if (!pig || eng::At<Player>(input.MouseX(), input.MouseY()) != pig) continue;
    if (!pig->selected) {
      // The first click only centres a pig; a click on the centred one asks for the video if its
      // outfit is still a preview, stats locks included.
      SkinItemSelect(*pig, true);
    } else if (pig->skinPreview) {
      const SkinRecord* record = RecordAt(pig->skinIndex);
      AdsShowRewarded("skin", record ? record->id : pig->skin);
    }
    return;
  }
}

void SkinSelect::OnFrame() {
  const double left = SlideToSlots();
  if (PopupShowing()) return;
  // Turn has to run before Click because it refreshes swiped on each release.
  Rotate(Turn(), left);
  if (delay > 0) {
    --delay;
    return;
  }
  Click();
}

void SkinSelect::OnDrawEnd() {
  const eng::SpriteId mark = SpriteIfAny("sprite_exclamation");
  const Config* config = ConfigInstance();
  const double bob = config ? config->sin01 : 0;
  for (const eng::Ref<Player>& ref : items) {
    const Player* pig = ref.get();
    if (pig && pig->adLocked && !pig->selected) eng::DrawSprite(mark, 0, pig->x, pig->y - 105 - 4 * bob);
  }
}

// --- the unlock panel ---

void PlayerLockInfo::OnCreate() { iconSprite = SpriteIfAny("stat_icons"); }

// Fills the label from the record at skinIndex, so OnFrame sets that index first. The stat's
// caption follows later from the timer; until then the progress text can be drawn alone.
void PlayerLockInfo::Rebuild() {
  drawLabel = false;
  unlockText.clear();
  const SkinRecord* record = RecordAt(skinIndex);
  if (!record || !record->locked) return;
  drawLabel = true;
  if (record->access != "unlockable" || !record->lock) return;
  stat = record->lock->stat;
  unlockText = LockProgressOf(*record->lock).unlockText;
  iconIndex = record->lock->icon;
  timer[kTimerCaption] = 5;
}

void PlayerLockInfo::OnTimer(int index) {
  if (index != kTimerCaption) return;
  if (const std::optional<std::string> caption = LockCaption(stat)) statText = *caption;
}

void PlayerLockInfo::OnFrame() {
  if (const Player* pig = parent.get()) {
    const bool fresh = !(updatedParent == parent);
    updatedParent = parent;
    skinIndex = pig->skinIndex;
    depth = pig->depth - 1;
    x = eng::SceneView().x + eng::SceneView().w / 2;
    yGround = global.ground;
    hide = Rounded(pig->position) != SkinSelect::kCentreSlot;
    if (fresh) Rebuild();
  }
  if (hide) {
    // Offsets count from the ground, negative being higher. Each frame covers a fifth of what is
    // left: from 0 towards -200 the panel goes to -40, then -72, while alpha needs about ten
    // frames for the full range.
    yOffset += 0.2 * (-450 - yOffset);
    alpha = std::max(0.0, alpha - 0.1);
  } else {
    yOffset += 0.2 * (-200 - yOffset);
    alpha = std::min(1.0, alpha + 0.1);
  }
  y = yGround + yOffset;
  if (drawIn > 0) --drawIn;
}

void PlayerLockInfo::OnDrawEnd() {
  if (drawIn > 0 || !drawLabel || unlockText.empty()) return;
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(alpha);
  if (iconIndex != -1) {
    eng::DrawSpriteExt(SpriteIfAny("sprite_lock_icon_bg"), 0, x, y - 48, 0.75, 0.75, 0, eng::kWhite, alpha);
    eng::DrawSpriteExt(iconSprite, iconIndex, x, y - 48, 0.75, 0.75, 0, eng::kWhite, alpha);
  }
  // With a caption the progress moves up 4 px and the caption sits 16 px below y, which keeps the
  // pair balanced around it.
  const double lift = statText.empty() ? 0 : -4;
  eng::DrawTextTransformed(x, y + lift, unlockText, 0.55, 0.55, 0);
  if (!statText.empty()) eng::DrawTextTransformed(x, y + 20 + lift, statText, 0.275, 0.275, 0);
  // The draw state is shared, so the fade must not leak into whatever is drawn next.
  eng::DrawSetAlpha(1);
}
