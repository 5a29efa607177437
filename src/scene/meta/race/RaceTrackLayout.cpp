/*
 * Builds the race screen in layers: a scrolling track with its roads, cars and checkpoints, then a
 * header, two buttons and the two prize views. BuildRaceScreen drives the helpers, and each hands
 * back the piece it made, which is stored in a field of the screen. All positions along the track
 * derive from Race::STEP and from where a race of a given length starts, so lines, marks and
 * banners keep their distance to the cars.
 */
#include "engine/animation/Animator.h"
#include "meta/race/FinishWinStreakPrize.h"
#include "meta/race/HalfwayWinStreakPrize.h"
#include "meta/race/Race.h"
#include "meta/race/RoadLineWinStreakEditor.h"
#include "meta/race/ScreenWinStreak.h"
#include "meta/race/UICarWinStreak.h"
#include "meta/race/UICarsWinStreak.h"
#include "meta/race/WinStreakCheckpoint.h"
#include "scene/meta/race/RaceLayout.h"
#include "scene/meta/race/RacePieces.h"
#include "scene/meta/race/RacePrizesLayout.h"

namespace Vorn {

namespace {

// Sets the length of the longer road and the number of checkpoints, so that the pool of
// checkpoints suits either road.
constexpr int LONGEST_RACE = 10;
constexpr float TRACK_WIDTH = 1440;
// Sideways distance from the middle lane to an outer one: the lanes lie at -174, 0 and 174.
constexpr float LANE = 174;
/// The pack stands in rows a step apart. The lines and the banners lie in the gap ahead of its first row.
constexpr float FRONT_ROW = 30;
constexpr float GAP = FRONT_ROW + Race::STEP / 2;
// Places of the five bots around the player, who stands at {0, 0}. The first two flank the player
// in the outer lanes, slightly ahead, and the other three form the row behind. No bot takes the
// middle of the first row.
constexpr Vec2 RACER_PLACES[] = {{-LANE, 12}, {LANE, 22}, {-LANE, -272}, {0, -256}, {LANE, -284}};
constexpr Color SKY = Color::Hex(0x4fb3f0);

// Makes everything that depends on the race's length. The ground is shared by both roads, while
// each road brings its own lines, sky and grandstand, since these hang on `end`.
Kit::Element AddRoad(Kit::Element track, int length) {
    const auto road = track.Group(fmt::format("roadLine{}", length));
    const float start = UICarsWinStreak::StartOf(length).y;
    const float end = start + Race::STEP * static_cast<float>(length);

    auto& marks = road.Add<RoadLineWinStreakEditor>();
    const auto mark = [&] { return road.Plain("mark", Color::WHITE.WithAlpha(0.5f)).Size(130, 12); };
    // The first and the last gap belong to the start and finish lines, so only length - 2 pairs of
    // marks are needed: six for a race of 8, in gaps 1 to 6, with the finish line in gap 7.
    for (int i = 1; i < length - 1; i++) {
        marks.roadLineLeftRect.push_back(mark());
        marks.roadlineRightRect.push_back(mark());
    }
    marks.x = -LANE;
    marks.yStart = start + Race::STEP + GAP;
    marks.distance = Race::STEP;
    // Comes last, after both lists and the spacing are filled in.
    marks.SetPos();

    road.Picture("startLine", "race/line").At(0, start + GAP - 70);
    // `end` is a whole step beyond the last gap, hence the step back. For length 8 the line lies
    // at start + 7 * STEP + GAP - 70, seven steps from the start line.
    road.Picture("finishLine", "race/line").At(0, end - Race::STEP + GAP - 70);
    road.Plain("sky", SKY).Size(TRACK_WIDTH, 900).At(0, end + 1250);
    road.Picture("race/grandstand").At(0, end + 560);
    return road;
}

Kit::Element AddTreasure(Kit::Element track) {
    const auto treasure = track.Group("treasureRect").Size(400, 340);
    treasure.Rays(760);
    treasure.Picture("race/treasure").Width(360).At(0, 20).Pulse(0.04f);
    return treasure;
}

// All seven pictures start hidden, so a car shows nothing of its blast until it is played.
Skeleton& AddExplosion(Kit::Element car) {
    const auto blast = car.Group("particleExplode");
    for (const char* puff : {"puffA", "puffB", "puffC", "puffD"})
        blast.Picture(puff, "kit/smoke").Paint(Color::Hex(0x8b93a7)).Hidden();
    blast.Picture("flash", "kit/glow").Paint(Kit::SUN).Hidden();
    blast.Picture("fire", "kit/smoke").Paint(Kit::ORANGE).Hidden();
    blast.Picture("core", "kit/star").Paint(Kit::SUN).Hidden();
    return blast.Add<Skeleton>("race_explosion");
}

// The root keeps the car's place in the pack and carries the animator, whose speed is `pace`.
// Smoke and explosion hang on the picture rather than on the root, so they follow it wherever it
// moves.
UICarWinStreak& AddCar(Kit::Element pack, Kit::Element::Name name, Vec2 place, float pace) {
    const auto root = pack.Group(name).Size(110, 170).At(place.x, place.y);
    auto& car = root.Add<UICarWinStreak>();
    const auto picture = root.Group("idle").Picture("imgCar", "cars/top_coral");
    car.imgCar = picture;

    const auto smoke = picture.Group("particleSmoke").Size(10).At(Kit::Bottom, 0, 0);
    for (const char* puff : {"leftPuff", "rightPuff"})
        smoke.Picture(puff, "kit/smoke").Size(56);
    car.particleSmoke = smoke;
    car.particleExplode = AddExplosion(picture);
    root.Add<Animator>("race_car").speed = pace;
    return car;
}

UICarsWinStreak& AddCars(Kit::Element track) {
    const auto holder = track.Group("holder").Size(100);
    auto& cars = holder.Add<UICarsWinStreak>();
    cars.holder = holder;
    // Each idles at a pace of its own, so that they jostle.
    float pace = 0.8f;
    // The pace is raised before it is used, so the bots get 0.89, 0.98, 1.07, 1.16 and 1.25, and
    // none shares the player's 0.8.
    for (const Vec2& place : RACER_PLACES)
        cars.botCars.push_back(AddCar(holder, "botCar", place, pace += 0.09f));

    cars.playerCar = AddCar(holder, "playerCar", {0, 0}, 0.8f);
    const Kit::Element player(*cars.playerCar);
    // Added after the car's own parts, so it has to be sent behind them.
    player.Glow(380, Kit::SUN).At(0, FRONT_ROW).ToBack();
    // The tag hangs on the picture, not on the root as the glow does, and so moves with the car's
    // body.
    const auto tag = Kit::Element(*cars.playerCar->imgCar).Picture("tag", "kit/badge").Size(130, 62);
    tag.At(Kit::Bottom, 0, 4).Label("caption", "YOU", Kit::LookOf(Kit::Coral, 36)).At(0, 2);
    return cars;
}

Kit::Element Banner(Kit::Element checkpoint, Kit::Element::Name name, Sprite picture, std::string_view caption,
                    Kit::Tone tone) {
    const auto banner = checkpoint.Picture(name, picture).Scale(0.88f).At(0, GAP - 55);
    banner.Label("caption", caption, Kit::LookOf(tone, 76)).At(0, 74);
    return banner;
}

// Builds every look a checkpoint can have, one on top of another: two banners in one spot and five
// signs in another. Choosing among them is left to WinStreakCheckpoint.
WinStreakCheckpoint& AddCheckpoint(Kit::Element track) {
    const auto root = track.Group("checkpoint").Size(100);
    auto& checkpoint = root.Add<WinStreakCheckpoint>();
    checkpoint.checkpointRect = root;
    checkpoint.bannerStart = Banner(root, "bannerStart", "race/banner_start", "START", Kit::Go);
    checkpoint.bannerFinish = Banner(root, "bannerFinish", "race/banner_finish", "FINISH", Kit::Coral);

    const auto sign = [&](Kit::Element::Name name, std::string_view look, Kit::Tone tone) {
        const auto made = CheckpointSign(root, name, look, tone).At(-420, FRONT_ROW);
        // Each sign also joins this list, so a level's text can be written to all five, whichever
        // is on view.
        checkpoint.txtLevelCheckpoint.push_back(made);
        return made;
    };
    checkpoint.checkpointUnreached = sign("checkpointUnreached", "unreached", Kit::Grey);
    checkpoint.checkpointPassed = sign("checkpointPassed", "passed", Kit::Go);
    checkpoint.checkpointCurrent = sign("checkpointCurrent", "current", Kit::Sun).Pulse(0.08f);
    checkpoint.checkpointGiftBox = sign("checkpointGiftBox", "gift", Kit::Violet);
    checkpoint.checkpointFinish = sign("checkpointFinish", "finish", Kit::Coral);

    // The field refers to the glow, and the box is its child, so both are shown or hidden together
    // while only the box sways.
    const auto gift = root.Picture("imgGiftBox", "kit/glow").Size(360).At(410, FRONT_ROW);
    gift.Picture("gifts/race_closed").Size(230).Sway(6, 1.2f);
    checkpoint.imgGiftBox = gift;
    return checkpoint;
}

void AddTrack(ScreenWinStreak& screen, Kit::Element root) {
    const auto view = root.Group("scrollRect").Blocking();
    const auto track = view.Group("content").Pivot(0.5f, 1);
    screen.scrollRect = view.Add<ScrollView>();
    screen.scrollRect->content = track;
    screen.scrollRect->isElastic = false;

    // The ground goes in first and the checkpoints last, so the roads and cars lie on the ground
    // and the banners pass over the cars.
    track.Tiled("ground", "race/track").Size(TRACK_WIDTH, 6000);
    screen.roadLine8 = AddRoad(track, 8);
    screen.roadLine10 = AddRoad(track, LONGEST_RACE);
    screen.treasureRect = AddTreasure(track);
    screen.uiCarsWinStreak = AddCars(track);
    for (int i = 0; i < LONGEST_RACE; i++)
        screen.checkpoints.push_back(AddCheckpoint(track));
}

void AddHeader(ScreenWinStreak& screen, Kit::Element root) {
    const auto header = root.Group("topBG");
    screen.topBG = header;
    header.Stretched("shade", "kit/fade").Band(Kit::Top, 520).Paint(Kit::INK.WithAlpha(0.55f));
    const auto safe = header.Safe();
    const auto card = safe.Card("card", 1000, "kit/panel").Padding(30, 104, 30, 50).Spacing(16);
    // The card hangs by its top edge from the very point where the ribbon sits, so the ribbon
    // straddles that edge. The padding of 104 keeps the card's text clear of it.
    card.Pivot(0.5f, 1).At(Kit::Top, 0, -110);
    safe.Ribbon("title", "Grand Race", Kit::Go, 700).At(Kit::Top, 0, -110);
    screen.txtDescriptionTop = card.Label("txtDescriptionTop", "", Kit::Body);
    const RaceStandings standings(card);
    screen.txtLevelFlag = standings.wins;
    screen.txtCarLeft = standings.racersLeft;
    // Joins the row that the standings have already made in the card.
    screen.txtTimeLeft = standings.row.Counter("txtTimeLeft", "icons/stopwatch");
}

} // namespace

void BuildRaceScreen(ScreenWinStreak& screen) {
    const Kit::Element root(screen);
    AddTrack(screen, root);
    AddHeader(screen, root);

    const auto safe = root.Safe();
    screen.btnBack = safe.IconButton("btnBack", "icons/back").Size(124).At(Kit::TopLeft, 92, -88);
    const auto play = safe.Button("btnPlay", "Level 1").Size(580, 180).At(Kit::Bottom, 0, 120).Sound(Kit::Click::Play);
    play.Pulse(0.018f, 1.6f).Shiny();
    // One element fills both fields, each taking the part of its own type: the button and its
    // caption.
    screen.btnPlay = play;
    screen.txtBtnPlay = play;

    // The prizes are added last because they must cover the track, the header and the buttons.
    screen.halfwayWinStreakPrize = AddHalfwayPrize(root);
    screen.finishWinStreakPrize = AddFinishPrize(root);
}

} // namespace Vorn
