/*
 * Builds the tutorial's popups and its pointing hand. AddPopup creates each popup and passes it to
 * its builder here; the two explanations and the notice all lay out their text through AddLesson.
 * AddTutorialHand needs a TutorialController in the scene already, as it stores the canvas and the
 * hand there.
 */
#include "scene/ui/TutorialLayout.h"

#include "engine/canvas/Canvas.h"
#include "scene/kit/Kit.h"
#include "scene/ui/ScreenPlacement.h"
#include "ui/tutorial/PopUpTutorialTrainTimer.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialPopups.h"
#include "ui/tutorial/UITutorial.h"

namespace Vorn {
namespace {

// Holds plain pointers, so the texts have to outlive it, as the string literals below do.
struct Lesson {
    const char* picture;
    const char* heading;
    const char* text;
};

/// By TutorialImproveNotice.
constexpr Lesson LESSONS[] = {
    {"tutorial/pedestrian", "Pedestrians", "Wait until the crossing is clear before you drive over it."},
    {"tutorial/barrier", "Timed barriers", "They open and close by the clock. Drive through on green."},
    {"tutorial/obstacle", "Road works", "Only a bulldozer can clear them. Send it first!"},
    {"tutorial/blind_box", "Mystery boxes", "Move the vehicle next to a box to see what is inside."},
    {"tutorial/train", "Trains", "Get every vehicle off the rails before the countdown ends."},
    {"tutorial/two_lane", "Two-lane roads", "Trace each arrow with care: see which lane it turns into."},
    {"tutorial/rescue", "Make way!", "Clear a route so that the rescue vehicle gets there in time."},
    {"tutorial/zigzag", "Zigzags", "This arrow turns one way, and then straight back the other."},
};

// Kept apart from LESSONS, since BuildNotice would turn an entry there into one more lesson of the
// notice.
constexpr Lesson SWITCHING_BARRIERS = {"tutorial/barrier_switch", "Barriers",
                                       "Every move you make opens or closes them."};

// Puts the lesson in a column of its own, so that the picture, heading and text can be handled as
// one object.
Kit::Element AddLesson(const Kit::Element& panel, const Lesson& lesson) {
    auto column = panel.Column();
    column.Picture(lesson.picture);
    column.Label("heading", lesson.heading, Kit::Heading);
    column.Paragraph("text", lesson.text);
    return column;
}

/// Returns the backdrop.
Kit::Element BuildExplanation(TutorialPopup& popup, const Lesson& lesson) {
    const Kit::Dialog panel(popup, "Watch out!", Kit::Orange);
    AddLesson(panel, lesson);
    popup.btnGotIt = panel.Button("btnGotIt", "Got it");
    return panel.backdrop.Clickable();
}

void BuildObstaclePopup(PopUpTutorialObstacle& popup) {
    // The enum's value is the index, so LESSONS has to keep the enum's order. The backdrop is
    // named here and not in BuildExplanation because the two popups know it by different names.
    popup.darkBG = BuildExplanation(popup, LESSONS[static_cast<int>(TutorialImproveNotice::Obstacle)]).Named("darkBG");
}

void BuildBarrierPopup(PopUpTutorialBarrier& popup) {
    popup.btnBG = BuildExplanation(popup, SWITCHING_BARRIERS).Named("btnBG");
}

void BuildTrainSpotlight(PopUpTutorialTrainTimer& popup) {
    const Kit::Element root(popup);
    popup.mask = root.Spotlight("mask");
    // The bubble is two pictures; a clear one around both is what the popup moves and scales.
    popup.talkbox = root.Bubble("talkbox", "Train coming!").Add<Image>();
    popup.talkbox->SetAlpha(0);
}

void BuildNotice(PopUpTutorialImproveNotice& popup) {
    const Kit::Dialog panel(popup, "New Challenge", Kit::Violet);
    popup.txtTitle = panel.ribbon;
    // All the lessons go into the same panel, and the list keeps the table's order: the road
    // works, third in LESSONS, end up at index 2 of tutorialObjects. Reordering one without the
    // enum would show the wrong lesson.
    for (const Lesson& lesson : LESSONS)
        popup.tutorialObjects.push_back(AddLesson(panel, lesson));
    popup.btnGotIt = panel.Button("btnGotIt", "Got it");
}

// The pivot lies at 40% of the width and 96% of the height, near the top edge. The hand turns
// about that point, and placing the hand puts that point, not its middle, on the target.
Kit::Element AddHand(const Kit::Element& container, std::string_view name) {
    return container.Picture(name, "icons/hand").Pivot(0.4f, 0.96f).Rotate(25);
}

void BuildHand(UITutorial& tutorial) {
    const Kit::Element root(tutorial);
    // Each mode has its own group and its own hand. Both groups start hidden, so a mode has to be
    // switched on before its hand can be seen.
    const auto normal = root.Group("tutorialNormalMode").Hidden(), escape = root.Group("tutorialEscapeMode").Hidden();
    tutorial.tutorialNormalMode = normal;
    tutorial.tutorialEscapeMode = escape;
    tutorial.tutorialHand = AddHand(normal, "tutorialHand");
    tutorial.tutorialHandUnpuzzle = AddHand(escape, "tutorialHandUnpuzzle");
}

} // namespace

// The order here sets only the first stacking: SetUpPopup moves a popup in front of its siblings
// whenever it shows.
void AddTutorialPopups(Node& popups) {
    AddPopup(popups, BuildObstaclePopup);
    AddPopup(popups, BuildBarrierPopup);
    AddPopup(popups, BuildTrainSpotlight);
    AddPopup(popups, BuildNotice);
}

void AddTutorialHand(Node& canvas) {
    auto& controller = *Node::Root().GetInChildren<TutorialController>(true);
    controller.tutCanvas = canvas.Get<Canvas>();
    // AddLayer and not AddPopup: a popup moves to the front when shown, which would lift the hand
    // above the popups.
    controller.uiTutorial = AddLayer(canvas, BuildHand);
}

} // namespace Vorn
