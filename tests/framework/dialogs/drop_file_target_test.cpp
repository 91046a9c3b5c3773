/*
 * Plays the part of a drag source: it calls the IDropTarget that the component registers for a
 * window and checks the effects it answers and the files it delivers. The fixture builds a shell
 * data object for a temporary file, and Enter and Drop pass it on with the chosen key state.
 */
#include "framework/controls/drop_file_target.h"

#include <gtest/gtest.h>

#include "framework/components/message_window.h"
#include "framework/system/ole.h"
#include "tests/support/framework/temp_file.h"

#include <shlobj.h>

namespace zazodi::test {
namespace {

constexpr DWORD kAnyEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

class DropFileTarget : public testing::Test {
protected:
    void SetUp() override {
        target->Register(window.Handle());
        ASSERT_TRUE(target->DropTarget());
        // `receiver` releases its pointer at the end, so it needs a reference of its own. That
        // also keeps the interface usable after the component has been freed.
        target->DropTarget()->AddRef();
        receiver.reset(target->DropTarget());

        // The same object that the shell hands over when the user drags the file.
        const auto item = ReceiveInterface<IShellItem>([&](IShellItem** out) {
            return SHCreateItemFromParsingName(file.Path().c_str(), nullptr, IID_PPV_ARGS(out));
        });
        data = ReceiveInterface<IDataObject>(
            [&](IDataObject** out) { return item->BindToHandler(nullptr, BHID_DataObject, IID_PPV_ARGS(out)); });
        ASSERT_TRUE(data);
    }

    // `effect` goes in as what the source allows and comes back as what the target chose.
    DWORD Enter(DWORD keys, DWORD effect = kAnyEffect) {
        receiver->DragEnter(data.get(), keys, {}, &effect);
        return effect;
    }

    DWORD Drop(DWORD keys) {
        DWORD effect = kAnyEffect;
        receiver->Drop(data.get(), keys, {}, &effect);
        return effect;
    }

    // Members are destroyed in reverse order, so both interfaces are released before the
    // component, the window and finally `ole` go.
    ScopedOle ole;
    TTempFile file{L"dr\u00F6pped.png"};
    TMessageWindow window{L"DropTest", [](TMessage&) { return false; }, TMessageWindow::Kind::TopLevel};
    UniqueComponent<TDropFileTarget> target = CreateUnique<TDropFileTarget>();
    UniqueInterface<IDropTarget> receiver;
    UniqueInterface<IDataObject> data;
};

TEST_F(DropFileTarget, DeliversTheFilesAndNeverReportsAMove) {
    std::vector<std::wstring> dropped;
    target->OnDrop = [&](auto&&...) { dropped.push_back(target->Files()[0]); };
    EXPECT_EQ(Enter(0), DROPEFFECT_COPY);
    // The files aren't read on entering unless GetDataOnEnter is set; the drop delivers them
    // either way.
    EXPECT_EQ(target->Files().Count(), 0);
    EXPECT_EQ(Drop(0), DROPEFFECT_COPY);

    target->GetDataOnEnter = true;
    EXPECT_EQ(Enter(MK_SHIFT), DROPEFFECT_MOVE);
    EXPECT_EQ(target->Files().Count(), 1);
    // Shift shows a move during the drag, but the drop answers no effect although the file was
    // delivered.
    EXPECT_EQ(Drop(MK_SHIFT), DROPEFFECT_NONE) << "the source would delete the file";
    EXPECT_EQ(dropped, std::vector(2, file.Path()));
    EXPECT_EQ(target->Files().Count(), 0);

    target->DragTypes = dtLink;
    EXPECT_EQ(Enter(0), DROPEFFECT_LINK);
    // The target accepts only links and the source offers only a copy, so nothing is left to agree
    // on.
    EXPECT_EQ(Enter(0, DROPEFFECT_COPY), DROPEFFECT_NONE);
}

TEST_F(DropFileTarget, SurvivesAHandlerThatFreesIt) {
    target->OnDrop = [&](auto&&...) { target.reset(); };
    Enter(0);
    Drop(0);
    // The component is gone, but its interface must still answer, and the window must no longer be
    // registered.
    EXPECT_EQ(Enter(0), DROPEFFECT_NONE);
    EXPECT_EQ(RevokeDragDrop(window.Handle()), DRAGDROP_E_NOTREGISTERED);
}

}  // namespace
}  // namespace zazodi::test
