/*
 * Follows components from creation to deletion through a log that they write themselves. Create
 * runs SetUp, a data module reads its layout in between, and Free runs TearDown before the object
 * is deleted. Special names make a witness throw in SetUp or TearDown. The log is held by
 * reference and is written to even by the destructor, so a test declares it before the components.
 */
#include "framework/components/data_module.h"
#include "tests/framework/controls/fixture.h"
#include "tests/support/framework/message_boxes.h"

namespace zazodi::test {
namespace {

class TWitness : public TComponent {
public:
    TWitness(TLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~TWitness() override { Note("deleted"); }

    bool Poke() { return Fire(OnPoke); }

    TNotifyEvent OnPoke;
    TComponent* Removed = nullptr;

protected:
    void SetUp() override {
        Note("set up");
        if (name_ == "bad")
            throw Exception(L"no");
    }
    void Loaded() override {
        TComponent::Loaded();
        Note("loaded");
    }
    void TearDown() override {
        Note("torn down");
        if (name_ == "sore")
            throw Exception(L"ouch");
        TComponent::TearDown();
    }
    void Notification(TComponent* component, TOperation operation) override {
        if (operation == opRemove)
            Removed = component;
    }

private:
    void Note(const std::string& what) { log_.push_back(name_ + " " + what); }

    TLog& log_;
    std::string name_;
};

TEST(Component, OwnerFreesWhatItOwnsLastFirst) {
    TLog log;
    auto* const owner = Create<TWitness>(nullptr, log, "o");
    const TWeakRef<TWitness> first = Create<TWitness>(owner, log, "a");
    Create<TWitness>(owner, log, "b");
    log.clear();
    owner->Free();
    // TearDown of the owner comes first and frees the owned components from within, so the owner
    // itself is deleted last.
    EXPECT_EQ(log, (TLog{"o torn down", "b torn down", "b deleted", "a torn down", "a deleted", "o deleted"}));
    EXPECT_EQ(first.get(), nullptr);
}

TEST(Component, FailuresInSetUpAndTearDownLeaveNothingBehind) {
    TLog log;
    const auto owner = CreateUnique<TWitness>(log, "o");
    EXPECT_THROW(Create<TWitness>(owner.get(), log, "bad"), Exception);
    EXPECT_EQ(log.back(), "bad deleted");

    const TMessageBoxCatcher catcher;
    // The exception from TearDown ends in a message box instead of reaching the caller, and the
    // component still leaves its owner's list.
    Create<TWitness>(owner.get(), log, "sore")->Free();
    EXPECT_EQ(catcher.Boxes.size(), 1u);
    EXPECT_TRUE(owner->Components().empty());
}

TEST(Component, HandlerMayFreeItsSenderOrTheSendersOwner) {
    TLog log;
    auto* const owner = Create<TWitness>(nullptr, log, "o");
    auto* const witness = Create<TWitness>(owner, log, "a");
    // The running handler is a member of the witness. Freeing the owner tears the witness down at
    // once, but its deletion waits until the handler has returned, which is why the second Free
    // finds a live object and "a deleted" comes last.
    witness->OnPoke = [&](TComponent* sender) {
        owner->Free();
        sender->Free();
        log.push_back("handler ends");
    };
    log.clear();
    EXPECT_FALSE(witness->Poke());
    EXPECT_EQ(log, (TLog{"o torn down", "a torn down", "o deleted", "handler ends", "a deleted"}));
}

TEST(Component, FreeNotificationWorksBothWaysUntilRemoved) {
    TLog log;
    const auto listener = CreateUnique<TWitness>(log, "l");
    auto* const a = Create<TWitness>(nullptr, log, "a");
    auto* const b = Create<TWitness>(nullptr, log, "b");
    listener->FreeNotification(a);
    b->FreeNotification(listener.get());
    b->RemoveFreeNotification(listener.get());
    a->Free();
    // b goes after a, so a link that had survived its removal would overwrite Removed with b.
    b->Free();
    EXPECT_EQ(listener->Removed, a);
}

class TModule : public TDataModule {
public:
    explicit TModule(TLog& log) : log_(log) {
        // Set in the constructor, because the event has already fired when CreateUnique returns.
        OnCreate = [this](TComponent*) { log_.push_back(Loading() ? "still loading" : "created"); };
    }

protected:
    void ReadLayout() override {
        const auto* const a = Create<TWitness>(this, log_, "a");
        EXPECT_TRUE(a->Loading() && a->Reading());
        Create<TWitness>(this, log_, "b");
    }

private:
    TLog& log_;
};

TEST(Component, LayoutIsCompleteBeforeAnyLoadedAndOnCreateComesLast) {
    TLog log;
    const auto module = CreateUnique<TModule>(log);
    EXPECT_EQ(log, (TLog{"a set up", "b set up", "a loaded", "b loaded", "created"}));
    EXPECT_TRUE(module->Components()[0]->ComponentState().Empty());
    EXPECT_FALSE(Create<TWitness>(module.get(), log, "late")->Loading());
}

}  // namespace
}  // namespace zazodi::test
