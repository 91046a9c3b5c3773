#pragma once

#include "base/handles.h"
#include "framework/components/component.h"
#include "framework/menus/shortcut.h"

namespace zazodi {

class TCanvas;
class TMenu;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

enum TOwnerDrawFlag { odSelected, odDefault, odDisabled };
using TOwnerDrawState = TFlags<TOwnerDrawFlag>;

using TMenuMeasureItemEvent = std::function<void(TComponent* sender, TCanvas& canvas, int& width, int& height)>;
using TMenuDrawItemEvent = std::function<void(TComponent* sender, TCanvas& canvas, const TRect& rect, bool selected)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TComponent* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)>;

// One entry of a menu, and through its children a submenu. An item frees its children, whoever owns them.
class TMenuItem : public TComponent {
public:
    std::wstring Caption;
    std::wstring Hint;
    bool Enabled = true;
    bool Visible = true;
    // A click toggles Checked before OnClick runs.
    bool AutoCheck = false;
    // Among the radio items of one parent and GroupIndex, checking one unchecks the others.
    bool RadioItem = false;
    int GroupIndex = 0;
    TMenuBreak Break = mbNone;
    TShortCut ShortCut = 0;
    int ImageIndex = -1;
    int HelpContext = 0;

    TNotifyEvent OnClick;
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    // At most one child of an item is the default.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    // For callers that keep data of their own in these bytes.
    int* GetFImageIndexPtr() { return &ImageIndex; }

    TMenuItem* Parent() const { return parent_; }
    // The menu at the top of this item's tree, if any.
    TMenu* GetParentMenu() const;
    // Among its siblings; -1 without a parent.
    int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

    const std::vector<TMenuItem*>& Items() const { return items_; }
    // A bad index raises EListError, here and in Insert and Delete.
    TMenuItem* Items(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);
    // Both free the children that they take out.
    void Delete(int index) { Items(index)->Free(); }
    void Clear();

    // A separator, or a title when text follows the dash.
    virtual bool IsLine() const { return Caption.starts_with(L'-'); }
    // Does nothing while the item is disabled.
    virtual void Click();
    // Whether the item and all above it are visible and enabled.
    virtual bool CanClickByShortCut() const;
    // The first item below this one, depth first, that has the shortcut.
    TMenuItem* FindShortCut(TShortCut shortcut) const;

    // The number under which WM_COMMAND clicks this item.
    WORD Command();
    // Gives the number up, so that a command still in the queue clicks nothing.
    void RevokeCommand();

    // Unless the menu says maManual: hides the lines among the children that set nothing apart, and brings back
    // those hidden earlier that now do.
    void RethinkLines();
    // Unless the menu says maManual: gives the children that lack a hot key one that is still free.
    void RethinkHotkeys();

    // A system menu of the visible children as they are now; valid until the next call.
    virtual HMENU GetHandle();

protected:
    void TearDown() override;

private:
    friend class TMenu;

    void AppendChildrenTo(HMENU menu);

    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;
    std::vector<TMenuItem*> items_;
    UniqueHandle<HMENU, DestroyMenu> handle_;
    WORD command_ = 0;
    bool checked_ = false;
    bool default_ = false;
    bool hidden_as_needless_ = false;
};

// Clicks the item that has this Command. False when there is none, or none any longer.
bool DispatchMenuCommand(WORD command);

}  // namespace zazodi
