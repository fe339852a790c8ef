#pragma once

#include <vector>

#include "sandbox/shell/library/page.h"
#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard {
class Text;
}  // namespace tumbleyard
namespace tumbleyard::Nox {
class DAnimation;
}  // namespace tumbleyard::Nox

namespace tumbleyard::Sandbox {

class LibraryGameObjects;
class ObjectAccess;
class Pool;
class SpawnObjects;

// The object library: a row of category tabs, a page of cells for each, and the buttons that clear the scene.
//
// Fields: types (see ChooseStruct), page and listForItems (the templates of a tab and of its content), rootPages and
// rootListForItems (where their copies go), categoryName, clearCategoryText, the buttons clearCategory, clearAll and
// comebackButton, categoryScrollView (the tab row), the animations comeback, clearCategoryToggle and category (each a
// `show` and a `hide`), and showItems and showCategories, whose objects grow in.
class SandboxWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Construct(LibraryGameObjects& libraryGameObjects, ObjectAccess& objectAccess, Hand& hand, Pool& pool,
                   SpawnObjects& spawnObjects);
    void Start() override;

    void OpenPage(Page& page);
    // The page stays the current one.
    void ClosePage();
    void Deselect();
    void ClearAllObjects();
    void ClearInCategory();
    void RedrawCatgory(ChooseType type);

private:
    // The two animations of something that is there only while a page is open.
    struct ShowAndHide {
        void Describe(Fields& fields);
        void Play(bool shown) const;

        Ref<Nox::DAnimation> show;
        Ref<Nox::DAnimation> hide;
    };

    void LoadLibrary();
    Page& PageOf(ChooseType type);
    ChooseStruct CategoryOf(ChooseType type) const;
    void ShowPageControls(bool shown) const;
    void OnChangeUnits();

    std::vector<ChooseStruct> _types;
    Ref<Object> _rootPages;
    Template<Page> _page;
    Template<UIContainer> _listForItems;
    Ref<Object> _rootListForItems;
    Ref<Text> _categoryName;
    Ref<Text> _clearCategoryText;
    Ref<Button> _clearCategory;
    Ref<Button> _clearAll;
    Ref<Button> _comebackButton;
    Ref<Object> _categoryScrollView;
    ShowAndHide _comeback;
    ShowAndHide _clearCategoryToggle;
    ShowAndHide _category;
    Ref<Object> _showItems;
    Ref<Object> _showCategories;

    std::vector<Ref<Page>> _pages;
    Ref<Page> _currentPage;
    Ref<LibraryGameObjects> _libraryGameObjects;
    Ref<ObjectAccess> _objectAccess;
    Ref<Hand> _hand;
    Ref<Pool> _pool;
    Ref<SpawnObjects> _spawnObjects;
};

}  // namespace tumbleyard::Sandbox
