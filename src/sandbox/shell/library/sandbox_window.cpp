/*
 * Builds the library from the catalogue and moves the player between the row of category tabs and
 * one open page. Loading waits until the unlock data is ready, then puts each entry into the page
 * of its type, making that page on first need. A tab's click leads to OpenPage, and the comeback
 * button to ClosePage. Events from the hand and the pool act on the current page, so their
 * handlers first check that there is one.
 */
#include "sandbox/shell/library/sandbox_window.h"

#include <fmt/core.h>

#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sandbox/shell/library/item.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "toolkit/animations/d_animation.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kGrowSeconds = 0.35f;

void GrowIn(Object& view) {
    // An earlier tween may still be running after a quick change of view; without this, two would
    // drive the same scale.
    KillTweens(&view);
    TweenScale(view, 1, kGrowSeconds).From(0).SetEase(Ease::InOutSine);
}

}  // namespace

void SandboxWindow::ShowAndHide::Describe(Fields& fields) {
    fields.Required("show", show);
    fields.Required("hide", hide);
}

// The opposite animation is stopped first because both can be asked for within one call: OpenPage
// goes through ClosePage, which plays the hide, and then plays the show.
void SandboxWindow::ShowAndHide::Play(bool shown) const {
    (shown ? hide : show)->Stop();
    Nox::DAnimation& animation = shown ? *show : *hide;
    animation.KillTo0();
    animation.Restart();
}

void SandboxWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("types", _types);
    fields.Required("rootPages", _rootPages);
    fields.Required("page", _page);
    fields.Required("listForItems", _listForItems);
    fields.Required("rootListForItems", _rootListForItems);
    fields.Required("categoryName", _categoryName);
    fields.Required("clearCategoryText", _clearCategoryText);
    fields.Required("clearCategory", _clearCategory);
    fields.Required("clearAll", _clearAll);
    fields.Required("comebackButton", _comebackButton);
    fields.Required("categoryScrollView", _categoryScrollView);
    fields.Required("comeback", _comeback);
    fields.Required("clearCategoryToggle", _clearCategoryToggle);
    fields.Required("category", _category);
    fields.Required("showItems", _showItems);
    fields.Required("showCategories", _showCategories);
}

void SandboxWindow::Construct(LibraryGameObjects& libraryGameObjects, ObjectAccess& objectAccess, Hand& hand,
                              Pool& pool, SpawnObjects& spawnObjects) {
    _libraryGameObjects = libraryGameObjects;
    _objectAccess = objectAccess;
    _hand = hand;
    _pool = pool;
    _spawnObjects = spawnObjects;
    pool.OnChangeUnits.Add(this, &SandboxWindow::OnChangeUnits);
}

void SandboxWindow::Start() {
    ShowPageControls(false);
    // When the hand reports a spawn, the current page drops its selection, so the outline doesn't
    // stay on the cell.
    _hand->OnSpawnObject.Add(this, &SandboxWindow::Deselect);
    _clearAll->OnClick.Add(this, &SandboxWindow::ClearAllObjects);
    _clearCategory->OnClick.Add(this, &SandboxWindow::ClearInCategory);
    _comebackButton->OnClick.Add(this, &SandboxWindow::ClosePage);
    // LoadLibrary asks which entries are unlocked while it creates the cells, so it can't run
    // before that data is there.
    if (_objectAccess->Initialized()) {
        LoadLibrary();
    } else {
        _objectAccess->OnInitialized.Add(this, &SandboxWindow::LoadLibrary);
    }
}

void SandboxWindow::OpenPage(Page& page) {
    // Closes the page opened before, if there was one. That page stays current after the comeback
    // button too, so it may be closed twice, which only repeats the same settings and clears an
    // empty selection. The calls below then undo the return to the tab row.
    ClosePage();
    _currentPage = page;
    page.OpenWindow();
    RedrawCatgory(page.Type());
    ShowPageControls(true);
    _categoryScrollView->SetActive(false);
    GrowIn(*_showItems);
}

void SandboxWindow::ClosePage() {
    if (!_currentPage) return;
    _currentPage->CloseWindow();
    ShowPageControls(false);
    _categoryScrollView->SetActive(true);
    GrowIn(*_showCategories);
}

void SandboxWindow::Deselect() {
    if (_currentPage) _currentPage->ClearItem();
}

void SandboxWindow::ClearAllObjects() {
    _pool->ClearAll();
}

void SandboxWindow::ClearInCategory() {
    if (_currentPage) _pool->ClearAllFromChoose(_currentPage->Type());
}

// The phrase to look up is built from the untranslated header token, while the category name and
// the fallback label use its translation. This runs again whenever the units change, so the count
// stays current.
void SandboxWindow::RedrawCatgory(ChooseType type) {
    const Translations& translations = Use<Translations>();
    const std::string& token = CategoryOf(type).Header;
    const std::string header = translations.Translate(token);
    // Only units show a count: with the header "Units", 3 units and a maximum of 20, the text is
    // "Units (3/20)".
    _categoryName->SetText(type == ChooseType::Unit ? fmt::format("{} ({}/{})", header, _spawnObjects->UnitsCount(),
                                                                  _spawnObjects->MaxUnits())
                                                    : header);
    // The clear action, then the header. A language that words it otherwise (a case ending, no capital in the middle
    // of a phrase) gives the whole label as a phrase of its own, such as "Clear Units".
    _clearCategoryText->SetText(
        translations.Translate(fmt::format("Clear {}", token), translations.Translate("Clear") + " " + header));
}

void SandboxWindow::LoadLibrary() {
    // Drops the subscription from Start, so that a later raise of the event doesn't add the cells
    // a second time.
    _objectAccess->OnInitialized.Remove(this);
    for (const BaseData* entry : _libraryGameObjects->GetAllData()) {
        // Pages appear in the order in which their types first occur: entries of types A, B, A
        // give two pages, with the third entry's cell on the first page. A type without entries
        // gets no tab.
        Item& cell = PageOf(entry->Type).AddNewItem(*entry);
        if (!_objectAccess->IsUnlocked(entry->Id)) cell.CreateUnlockCondition(_objectAccess->GetLockedConfig(*entry));
    }
}

Page& SandboxWindow::PageOf(ChooseType type) {
    for (Page* page : _pages)
        if (page->Type() == type) return *page;

    Container& container = DIContainerRef::GetContainer();
    Page& page = container.Instantiate(_page, {.parent = _rootPages});
    page.GetObject().SetName(std::string(NameOf(type)));
    page.Initialize(CategoryOf(type), container.Instantiate(_listForItems, {.parent = _rootListForItems}),
                    std::bind_front(&SandboxWindow::OpenPage, this));
    // Hides the new content and gives the tab its normal color until it is clicked. It has to
    // follow Initialize, which stores the content root that CloseWindow switches off.
    page.CloseWindow();
    _pages.emplace_back(page);
    return page;
}

ChooseStruct SandboxWindow::CategoryOf(ChooseType type) const {
    for (const ChooseStruct& category : _types)
        if (category.Type == type) return category;
    // A type that the content doesn't list gets a default value, with no icon and an empty header.
    return {};
}

void SandboxWindow::ShowPageControls(bool shown) const {
    _clearCategoryToggle.Play(shown);
    _category.Play(shown);
    _comeback.Play(shown);
}

void SandboxWindow::OnChangeUnits() {
    if (_currentPage) RedrawCatgory(_currentPage->Type());
}

}  // namespace tumbleyard::Sandbox
