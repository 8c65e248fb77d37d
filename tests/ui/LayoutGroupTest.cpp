// Layout groups: child positions and sizes for grid, horizontal and vertical groups (tables),
// the content size fitter, inactive children skipped, and only changed layouts re-run.
#include "UiFixture.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutElement.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// The tests build groups of plain rects, let layout run and read the results back from the
// transforms. The fixture's helpers create a group and its children, and turn world corners into
// coordinates that read like the expected tables. The two table tests build, check and destroy one
// group per row in the same engine. Apart from one forced rebuild, a frame has to run between a
// change and its check, because that is when layout is applied. The later tests look at when
// layout runs: on request, with a rebuilder added late, and only for changed groups.
class LayoutTest : public UiFixture {
protected:
    // Child rect relative to the parent's top-left corner, y growing downwards: {x, y, w, h}.
    static Rect fromTopLeft(GameObject* child) {
        const Transform& p = child->parent()->transform();
        const Rect pr = p.localRect();
        Vec2 corners[4];
        child->transform().worldCorners(corners);
        // worldCorners goes round from bottom left through top left and top right to bottom right,
        // so 1 and 3 are the two corners needed. Taking them into the parent's local space removes
        // the parent's own position and scale from the result.
        const Vec2 tl = p.inverseTransformPoint(corners[1]);
        const Vec2 br = p.inverseTransformPoint(corners[3]);
        // Local y grows upwards, so both y subtractions are turned round. If the parent's local
        // top edge is at 0 and the child's top at -5, the result is y = 5.
        return {tl.x - pr.x, (pr.y + pr.h) - tl.y, br.x - tl.x, tl.y - br.y};
    }
    GameObject* parent(Vec2 size) { return rectAt(root(), "Group", {0, 0, size.x, size.y}); }
    // The returned order is the order of creation under the parent, which the tables rely on when
    // they match expected[i] with child i.
    std::vector<GameObject*> kids(GameObject* p, int n, Vec2 size = {50, 20}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(rectAt(p, "C" + std::to_string(i), {0, 0, size.x, size.y}));
        return out;
    }
    // The tolerance of 0.01 lets the tables hold thirds rounded to three decimals, such as 46.667.
    void expectRect(GameObject* g, Rect want) {
        const Rect r = fromTopLeft(g);
        EXPECT_NEAR(r.x, want.x, 0.01f) << g->name();
        EXPECT_NEAR(r.y, want.y, 0.01f) << g->name();
        EXPECT_NEAR(r.w, want.w, 0.01f) << g->name();
        EXPECT_NEAR(r.h, want.h, 0.01f) << g->name();
    }
};

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    ChildAlignment align;
    std::vector<Rect> expected;  // first three children
};

TEST_F(LayoutTest, GridPlacesCellsByCornerAxisConstraintAndAlignment) {
    using G = GridLayoutGroup;
    // The second row starts at y 50: 5 padding + 40 cell + 5 spacing. Three flexible cells take
    // 260 of the 280 inside the padding, and a fourth would need 350. With the upper right corner
    // the two-column block still spans x 10 to 180; only the column filled first changes.
    const GridCase cases[] = {
        // 300 wide, padding 10, cells 80 + spacing 10 -> 3 fit per row.
        {"flexible rows", G::Constraint::Flexible, 0, G::Corner::UpperLeft, G::Axis::Horizontal, ChildAlignment::UpperLeft,
         {{10, 5, 80, 40}, {100, 5, 80, 40}, {190, 5, 80, 40}}},
        {"two fixed columns", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         ChildAlignment::UpperLeft, {{10, 5, 80, 40}, {100, 5, 80, 40}, {10, 50, 80, 40}}},
        {"upper right corner", G::Constraint::FixedColumnCount, 2, G::Corner::UpperRight, G::Axis::Horizontal,
         ChildAlignment::UpperLeft, {{100, 5, 80, 40}, {10, 5, 80, 40}, {100, 50, 80, 40}}},
        {"columns first", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Vertical,
         ChildAlignment::UpperLeft, {{10, 5, 80, 40}, {10, 50, 80, 40}, {100, 5, 80, 40}}},
        // Two columns are 170 wide of the 280 inside the padding: centred, 55 spare each side.
        {"centred", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         ChildAlignment::UpperCenter, {{65, 5, 80, 40}, {155, 5, 80, 40}, {65, 50, 80, 40}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto* p = parent({300, 400});
        auto* g = p->addComponent<GridLayoutGroup>();
        g->padding = {10, 10, 5, 5};
        g->cellSize = {80, 40};
        g->spacing = {10, 5};
        g->constraint = k.constraint;
        g->constraintCount = k.count;
        g->startCorner = k.corner;
        g->startAxis = k.axis;
        g->childAlignment = k.align;
        // The children start at 50x20, so the expected 80x40 shows that the grid sets their size.
        // The fourth child takes part in the layout, but only the first three have expected rects.
        auto c = kids(p, 4);
        eng.frame();
        for (size_t i = 0; i < k.expected.size(); ++i) expectRect(c[i], k.expected[i]);
        eng.destroy(p);
        // This frame runs after the destroy and before the next case adds another group under the
        // same root.
        eng.frame();
    }
}

// control and expand each set both the width and the height switch of the group.
struct RowCase {
    const char* name;
    bool vertical;
    bool control, expand;
    ChildAlignment align;
    std::vector<Rect> expected;
};

// The centred row is 3*50 + 2*5 = 160 wide, leaving 120 of 280, so it starts at 10 + 60 = 70;
// vertically 10 + (180 - 20) / 2 = 90. In the expanded column each child gets 46.667 more, so the
// middle one is 76.667 high and starts at 10 + 46.667 + 5 = 61.667.
TEST_F(LayoutTest, RowsAndColumnsBySpacingPaddingAlignmentAndChildControl) {
    // Group 300x200, padding 10 all round, spacing 5; children 50x20 (the middle one has a
    // LayoutElement preferring 70x30 and flexible 1).
    const RowCase cases[] = {
        {"row, own sizes", false, false, false, ChildAlignment::UpperLeft,
         {{10, 10, 50, 20}, {65, 10, 50, 20}, {120, 10, 50, 20}}},
        {"row, centred", false, false, false, ChildAlignment::MiddleCenter,
         {{70, 90, 50, 20}, {125, 90, 50, 20}, {180, 90, 50, 20}}},
        {"row, controlled sizes", false, true, false, ChildAlignment::UpperLeft,
         // preferred widths 0, 70, 0 -> the flexible child takes the spare 280-10-70 = 200 more;
         // heights: only the flexible child fills the 180 inside the padding
         {{10, 10, 0, 0}, {15, 10, 270, 180}, {290, 10, 0, 0}}},
        {"column, own sizes", true, false, false, ChildAlignment::UpperLeft,
         {{10, 10, 50, 20}, {10, 35, 50, 20}, {10, 60, 50, 20}}},
        {"column, controlled and expanded", true, true, true, ChildAlignment::UpperLeft,
         // heights 0, 30, 0 share the spare 180 - 10 - 30 = 140 evenly
         {{10, 10, 280, 46.667f}, {10, 61.667f, 280, 76.667f}, {10, 143.333f, 280, 46.667f}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto* p = parent({300, 200});
        // The shared base type lets the settings below be written once for both directions.
        HorizontalOrVerticalLayoutGroup* g;
        if (k.vertical) g = p->addComponent<VerticalLayoutGroup>();
        else g = p->addComponent<HorizontalLayoutGroup>();
        g->padding = {10, 10, 10, 10};
        g->spacing = 5;
        g->childAlignment = k.align;
        g->childControlWidth = g->childControlHeight = k.control;
        g->childForceExpandWidth = g->childForceExpandHeight = k.expand;
        auto c = kids(p, 3);
        // Every case gets this element, so the "own sizes" rows also show that its preferences are
        // ignored while the group does not control child sizes: the middle child stays 50x20.
        auto* e = c[1]->addComponent<LayoutElement>();
        e->preferredWidth = 70;
        e->preferredHeight = 30;
        e->flexibleWidth = e->flexibleHeight = 1;
        eng.frame();
        for (size_t i = 0; i < k.expected.size(); ++i) expectRect(c[i], k.expected[i]);
        eng.destroy(p);
        eng.frame();
    }
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    auto* p = parent({300, 200});
    auto* g = p->addComponent<HorizontalLayoutGroup>();
    // With expansion off, the spare width is not shared out, and each x is just the sum of the
    // widths before it.
    g->childForceExpandWidth = false;
    auto c = kids(p, 4);
    c[1]->setActive(false);
    // This child stays active and is left out only by the flag, unlike c[1], which is left out by
    // being inactive.
    c[2]->addComponent<LayoutElement>()->ignoreLayout = true;
    eng.frame();
    expectRect(c[0], {0, 0, 50, 20});
    expectRect(c[3], {50, 0, 50, 20});
    c[1]->setActive(true);  // noticed without telling anyone
    eng.frame();
    expectRect(c[1], {50, 0, 50, 20});
    // c[1] takes its 50 back and pushes c[3] from 50 to 100, while c[2] still takes no place.
    expectRect(c[3], {100, 0, 50, 20});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGrid) {
    auto* view = rectAt(root(), "View", {0, 0, 400, 300});
    auto* content = rectAt(view, "Content", {0, 0, 400, 100});
    // With the pivot at the top left, a change in height moves the bottom edge and leaves the top
    // where it is.
    content->transform().setPivot({0, 1});
    auto* grid = content->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {0, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->padding = {0, 0, 0, 120};
    auto* fit = content->addComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto cells = kids(content, 10);
    eng.frame();
    // 10 cells, 4 per row -> 3 rows: 3*100 + 2*10 + 120 bottom margin.
    EXPECT_NEAR(content->transform().size().y, 440, 0.01f);
    EXPECT_NEAR(content->transform().size().x, 400, 0.01f);  // width left alone
    // Four active cells remain, which is one row. A single row has no gap, so the 10 of spacing
    // drops out of the expected height too.
    for (int i = 0; i < 6; ++i) cells[i]->setActive(false);
    LayoutRebuilder::forceRebuild(*content);  // read at once, before the next frame
    EXPECT_NEAR(content->transform().size().y, 100 + 120, 0.01f);
}

// It builds its own engine instead of using the fixture, so that the group and its children exist
// before any LayoutRebuilder does. The first frame after the rebuilder is added must still lay the
// row out.
TEST(LayoutRebuilderLate, FindsGroupsEnabledBeforeItWasAdded) {
    Engine eng(std::make_shared<SimulatedClock>(1.0 / 60));
    GameObject* p = eng.createObject("Row");
    p->transform().setRect(true);
    p->transform().setSizeDelta({300, 100});
    auto* g = p->addComponent<HorizontalLayoutGroup>();
    g->childForceExpandWidth = false;
    for (int i = 0; i < 2; ++i) {
        GameObject* c = eng.createObject("C" + std::to_string(i), p);
        c->transform().setRect(true);
        c->transform().setSizeDelta({50, 20});
    }
    auto* rebuilder = eng.addSystem<LayoutRebuilder>(&eng);
    eng.frame();
    EXPECT_EQ(rebuilder->lastRebuildCount(), 1u);
    // The second child's left edge is at 50, after the first child, and its position is measured
    // at its centre, half of its 50 width further on.
    EXPECT_NEAR(p->child(1)->transform().anchoredPosition().x, 50 + 25, 0.01f);
}

// The count is that of the last frame, not a running total, so each step runs one frame and then
// reads it.
TEST_F(LayoutTest, OnlyChangedLayoutsRunAgain) {
    std::vector<GridLayoutGroup*> grids;
    for (int i = 0; i < 5; ++i) {
        auto* p = rectAt(root(), "Grid" + std::to_string(i), {0, 0, 500, 500});
        grids.push_back(p->addComponent<GridLayoutGroup>());
        kids(p, 20);
    }
    eng.frame();
    EXPECT_EQ(layout->lastRebuildCount(), 5u);
    eng.frame();
    // The first pass resized and moved the children itself; those writes must not count as changes
    // that trigger another pass.
    EXPECT_EQ(layout->lastRebuildCount(), 0u);
    // The field is assigned with no call to the rebuilder, which has to find the difference by
    // itself. Only this grid of the five may run again.
    grids[2]->cellSize = {60, 60};
    eng.frame();
    EXPECT_EQ(layout->lastRebuildCount(), 1u);
    EXPECT_NEAR(grids[2]->gameObject()->child(0)->transform().size().x, 60, 0.01f);
    // A new child is a change to its parent's layout, so grids[4] alone is counted.
    eng.createObject("Extra", grids[4]->gameObject())->transform().setRect(true);
    eng.frame();
    EXPECT_EQ(layout->lastRebuildCount(), 1u);
}

}  // namespace
