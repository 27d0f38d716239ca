/*
 * Draws the block, coin and loot-box icons out of plain coloured rectangles, with no image assets.
 * Each icon is a constant table of pieces; a Build function picks the table and Draw turns every
 * piece into a child image stretched between its fractions of the parent, so one table fits any
 * icon size. Pieces are created in table order, and the tables count on later ones lying over
 * earlier ones. Nothing here removes old pieces, so a caller that redraws an icon must clear it
 * first.
 */
#include "ui/constructor/ModuleIcon.h"

#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <span>

namespace Rampart::UI::Constructor {
namespace {

using Battle::Tower::BlockType;
using Engine::Color;

// One piece: its rect as fractions of the icon (left, bottom, right, top) and colour.
struct Piece {
    // Fractions run from 0 to 1 with Y upwards, and X0 < X1 and Y0 < Y1 must hold. Pieces cannot
    // be rotated.
    float X0, Y0, X1, Y1;
    Color Tint;
};

constexpr Color Body{0.24f, 0.46f, 0.86f};
constexpr Color BodyLight{0.42f, 0.64f, 0.96f};
constexpr Color Metal{0.62f, 0.66f, 0.72f};
constexpr Color Dark{0.13f, 0.15f, 0.19f};
constexpr Color Glow{0.36f, 0.92f, 1.0f};
constexpr Color Heart{0.96f, 0.3f, 0.34f};
constexpr Color Gold{0.98f, 0.78f, 0.22f};
constexpr Color Green{0.38f, 0.86f, 0.42f};
constexpr Color Orange{1.0f, 0.56f, 0.16f};

// Neighbouring parts overlap a little so that no gap shows at any size: the base ends at 0.3 and
// the body starts at 0.26.
constexpr Piece GunPieces[] = {{0.12f, 0.06f, 0.88f, 0.3f, Dark},
                               {0.2f, 0.26f, 0.8f, 0.6f, Body},
                               {0.3f, 0.52f, 0.7f, 0.74f, BodyLight},
                               {0.44f, 0.6f, 0.56f, 0.96f, Metal},
                               {0.41f, 0.88f, 0.59f, 0.98f, Dark}};
// Two rails with a 0.2 gap between them; the glowing bars come last, cross both and stick out by
// 0.04 on each side.
constexpr Piece RailGunPieces[] = {{0.12f, 0.04f, 0.88f, 0.24f, Dark}, {0.22f, 0.2f, 0.78f, 0.48f, Body},
                                   {0.28f, 0.44f, 0.4f, 0.98f, Metal}, {0.6f, 0.44f, 0.72f, 0.98f, Metal},
                                   {0.24f, 0.58f, 0.76f, 0.64f, Glow}, {0.24f, 0.76f, 0.76f, 0.82f, Glow}};
// Three tubes 0.18 wide with 0.03 between them. Each orange tip is inset by 0.02 from its tube's
// sides and rises 0.06 above it.
constexpr Piece MisslePieces[] = {{0.1f, 0.04f, 0.9f, 0.22f, Dark},    {0.14f, 0.2f, 0.86f, 0.74f, Body},
                                  {0.2f, 0.34f, 0.38f, 0.86f, Dark},   {0.41f, 0.34f, 0.59f, 0.86f, Dark},
                                  {0.62f, 0.34f, 0.8f, 0.86f, Dark},   {0.22f, 0.8f, 0.36f, 0.92f, Orange},
                                  {0.43f, 0.8f, 0.57f, 0.92f, Orange}, {0.64f, 0.8f, 0.78f, 0.92f, Orange}};
// The two translucent sheets overlap between 0.3 and 0.86 in height; with ordinary blending they
// cover 1 - 0.55 * 0.65, about 0.64, there, which makes the middle look denser.
constexpr Piece ShieldPieces[] = {{0.08f, 0.3f, 0.92f, 0.86f, Glow.WithAlpha(0.45f)},
                                  {0.2f, 0.3f, 0.8f, 0.96f, Glow.WithAlpha(0.35f)},
                                  {0.3f, 0.04f, 0.7f, 0.32f, Body},
                                  {0.42f, 0.3f, 0.58f, 0.46f, Glow}};
// Three bars 0.12 high, one every 0.22, with a narrower cap resting on the top one at 0.76.
constexpr Piece LvlUpPieces[] = {{0.14f, 0.06f, 0.86f, 0.94f, Body},
                                 {0.26f, 0.2f, 0.74f, 0.32f, Green},
                                 {0.26f, 0.42f, 0.74f, 0.54f, Green},
                                 {0.26f, 0.64f, 0.74f, 0.76f, Green},
                                 {0.38f, 0.76f, 0.62f, 0.86f, Green}};
// The two gold halves meet at 0.5 and are shifted sideways by 0.02, giving a slight zigzag over
// the metal cross.
constexpr Piece SpeedUpPieces[] = {{0.1f, 0.1f, 0.9f, 0.9f, Body},
                                   {0.16f, 0.44f, 0.84f, 0.56f, Metal},
                                   {0.44f, 0.16f, 0.56f, 0.84f, Metal},
                                   {0.4f, 0.5f, 0.62f, 0.76f, Gold},
                                   {0.38f, 0.24f, 0.6f, 0.5f, Gold}};
// Nested squares, largest first; in another order the big ones would cover the centre.
constexpr Piece CorePieces[] = {{0.08f, 0.08f, 0.92f, 0.92f, Dark},
                                {0.16f, 0.16f, 0.84f, 0.84f, Body},
                                {0.32f, 0.32f, 0.68f, 0.68f, Dark},
                                {0.38f, 0.38f, 0.62f, 0.62f, Heart}};
// Four strips make the frame and two bars the cross inside it. The four openings, 0.25 wide each,
// stay unpainted and show what lies behind.
constexpr Piece LinkingBlockPieces[] = {{0.1f, 0.1f, 0.9f, 0.2f, Metal},  {0.1f, 0.8f, 0.9f, 0.9f, Metal},
                                        {0.1f, 0.1f, 0.2f, 0.9f, Metal},  {0.8f, 0.1f, 0.9f, 0.9f, Metal},
                                        {0.45f, 0.2f, 0.55f, 0.8f, Body}, {0.2f, 0.45f, 0.8f, 0.55f, Body}};
constexpr Piece EnginePieces[] = {{0.04f, 0.06f, 0.96f, 0.3f, Dark},   {0.12f, 0.12f, 0.26f, 0.24f, Metal},
                                  {0.43f, 0.12f, 0.57f, 0.24f, Metal}, {0.74f, 0.12f, 0.88f, 0.24f, Metal},
                                  {0.12f, 0.3f, 0.88f, 0.62f, Body},   {0.64f, 0.6f, 0.76f, 0.86f, Metal},
                                  {0.64f, 0.84f, 0.76f, 0.9f, Orange}};
// The short metal neck overlaps both the body, which ends at 0.6, and the barrel bar, which starts
// at 0.64, and so joins them.
constexpr Piece AutoTurretPieces[] = {{0.14f, 0.04f, 0.86f, 0.26f, Dark},
                                      {0.28f, 0.24f, 0.72f, 0.6f, Body},
                                      {0.18f, 0.64f, 0.82f, 0.74f, Metal},
                                      {0.44f, 0.56f, 0.56f, 0.66f, Metal},
                                      {0.42f, 0.76f, 0.58f, 0.9f, Glow}};
// The gap between the base, ending at 0.14, and the stem, starting at 0.18, makes the body hover.
constexpr Piece DronePieces[] = {{0.16f, 0.04f, 0.84f, 0.14f, Dark}, {0.34f, 0.36f, 0.66f, 0.6f, Body},
                                 {0.08f, 0.6f, 0.92f, 0.66f, Metal}, {0.02f, 0.68f, 0.34f, 0.73f, Glow},
                                 {0.66f, 0.68f, 0.98f, 0.73f, Glow}, {0.44f, 0.18f, 0.56f, 0.36f, Metal}};
// A slanted plate built as steps: each glowing piece starts 0.12 higher and further right,
// overlapping the one below by 0.02.
constexpr Piece DeflectorPieces[] = {{0.12f, 0.04f, 0.88f, 0.2f, Dark}, {0.44f, 0.18f, 0.56f, 0.5f, Metal},
                                     {0.16f, 0.46f, 0.48f, 0.6f, Glow}, {0.3f, 0.58f, 0.66f, 0.72f, Glow},
                                     {0.48f, 0.7f, 0.84f, 0.84f, Glow}, {0.62f, 0.82f, 0.9f, 0.94f, Glow}};
// Each inner rectangle leaves a rim of the one before: 0.06 of gold, then 0.04 of dark.
constexpr Piece MoneyBoxPieces[] = {{0.12f, 0.06f, 0.88f, 0.78f, Gold}, {0.18f, 0.12f, 0.82f, 0.72f, Dark},
                                    {0.22f, 0.16f, 0.78f, 0.68f, Body}, {0.42f, 0.34f, 0.58f, 0.5f, Gold},
                                    {0.2f, 0.8f, 0.42f, 0.88f, Gold},   {0.46f, 0.8f, 0.68f, 0.94f, Gold}};
constexpr Piece PlatePieces[] = {{0.14f, 0.14f, 0.86f, 0.86f, Body}};

// The spans point at constants with static lifetime, so they may be kept. A type without a case
// falls through to the plain plate; with no default label, compilers can warn about a missing
// case.
std::span<const Piece> PiecesOf(BlockType type) {
    switch (type) {
    case BlockType::Gun:
        return GunPieces;
    case BlockType::RailGun:
        return RailGunPieces;
    case BlockType::Missle:
        return MisslePieces;
    case BlockType::Shield:
        return ShieldPieces;
    case BlockType::LvlUp:
        return LvlUpPieces;
    case BlockType::SpeedUp:
        return SpeedUpPieces;
    case BlockType::Core:
        return CorePieces;
    case BlockType::LinkingBlock:
        return LinkingBlockPieces;
    case BlockType::Engine:
        return EnginePieces;
    case BlockType::AutoTurret:
        return AutoTurretPieces;
    case BlockType::Drone:
        return DronePieces;
    case BlockType::Deflector:
        return DeflectorPieces;
    case BlockType::MoneyBox:
        return MoneyBoxPieces;
    }
    return PlatePieces;
}

// The coin and the loot box, as the shop's prices and the loot-box slots show them.
constexpr Color CoinRim{0.78f, 0.55f, 0.1f};
constexpr Color Coin{0.99f, 0.8f, 0.22f};
// Two crossed rectangles leave the corners open, 0.1 by 0.1 for the rim, which makes the coin look
// round; the face repeats this inside it.
constexpr Piece CoinPieces[] = {{0.0f, 0.1f, 1.0f, 0.9f, CoinRim},    {0.1f, 0.0f, 0.9f, 1.0f, CoinRim},
                                {0.14f, 0.2f, 0.86f, 0.8f, Coin},     {0.22f, 0.12f, 0.78f, 0.88f, Coin},
                                {0.44f, 0.3f, 0.56f, 0.7f, CoinRim}};
constexpr Color BoxWood{0.55f, 0.33f, 0.16f};
constexpr Color BoxLid{0.66f, 0.41f, 0.2f};
// The lid overhangs the box by 0.04 on each side, and the clasp, from 0.44 to 0.7, spans the seam
// at 0.58.
constexpr Piece LootBoxPieces[] = {{0.06f, 0.08f, 0.94f, 0.62f, BoxWood}, {0.02f, 0.58f, 0.98f, 0.9f, BoxLid},
                                   {0.22f, 0.08f, 0.32f, 0.9f, Coin},     {0.68f, 0.08f, 0.78f, 0.9f, Coin},
                                   {0.42f, 0.44f, 0.58f, 0.7f, CoinRim}};

// On an icon 200 wide and 100 high, the gun's body piece covers 40 to 160 across and 26 to 60 up.
// The parent needs a RectTransform first, as the anchors are measured against it.
void Draw(Engine::SceneObject& parent, std::span<const Piece> pieces) {
    Engine::RectTransform::Ensure(parent);
    for (const Piece& piece : pieces) {
        Engine::RectTransform& rect = Engine::RectTransform::Create("IconPiece", &parent);
        rect.SetAnchors({piece.X0, piece.Y0}, {piece.X1, piece.Y1});
        // With no extra size and no offset, the piece fills exactly the area between its anchors
        // and follows the parent when it is resized.
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
        image.SetColor(piece.Tint);
        // The button under the icon takes the press.
        image.SetRaycastTarget(false);
    }
}

} // namespace

void BuildModuleIcon(Engine::SceneObject& parent, BlockType type) {
    Draw(parent, PiecesOf(type));
}

void BuildCoinIcon(Engine::SceneObject& parent) {
    Draw(parent, CoinPieces);
}

void BuildLootBoxIcon(Engine::SceneObject& parent) {
    Draw(parent, LootBoxPieces);
}

} // namespace Rampart::UI::Constructor
