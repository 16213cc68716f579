#include "report/core/DeliveryJournal.h"

#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeliveryJournalTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteFile(Dir.Path("built.xml"), "<Package/>")); }

    // A payment package of a name that a record text could not carry as it is.
    bool EnterPackage(DeliveryJournal& journal, const QXString& key)
    {
        QXIniPlus requests;
        requests.SetSection(RECORDS_SECTION, {{{"UNQKEY", key}, {"FILCOT", "a ;b\r\n<c>"}}});
        const Delivery delivery{.Key = key, .DataDate = "2024-05-06", .Report = {key, "other_02"}};
        return journal.Enter(delivery, {.Path = Dir.Path("built.xml"), .Name = "公司 ;%_1.xml"_gbk}, requests);
    }

    TempDir Dir;
    DeliveryJournal Journal{Dir.Path()};
};

TEST_F(DeliveryJournalTest, KeepsEntriesWithTheirCopiesAndRequestsAcrossOpenings)
{
    ASSERT_TRUE(Journal.TakeRunLock().IsTaken());
    ASSERT_TRUE(Journal.Load());
    ASSERT_TRUE(EnterPackage(Journal, "p1_01"));
    Delivery entry = *Journal.Find("p1_01");
    entry.PutTried = true;
    ASSERT_TRUE(Journal.Update(entry));

    DeliveryJournal reopened(Dir.Path());
    ASSERT_TRUE(reopened.Load());
    ASSERT_EQ(reopened.Entries().size(), 1);
    const Delivery read = reopened.Entries().front();
    EXPECT_EQ(read.Name, "公司 ;%_1.xml"_gbk);
    EXPECT_EQ(read.Size, 10);
    EXPECT_TRUE(read.PutTried);
    EXPECT_FALSE(read.OnServer);
    EXPECT_THAT(read.Report, ElementsAre("p1_01", "other_02"));
    EXPECT_EQ(ReadFile(reopened.CopyPath(read)), "<Package/>");
    const std::optional<QXIniPlus> requests = reopened.TakeRequests(read);
    ASSERT_TRUE(requests.has_value());
    EXPECT_EQ(requests->GetValue(RECORDS_SECTION, "FILCOT"), "a ;b\r\n<c>");

    ASSERT_TRUE(reopened.Remove("p1_01"));
    EXPECT_FALSE(FileExists(reopened.CopyPath(read)));
    DeliveryJournal emptied(Dir.Path());
    ASSERT_TRUE(emptied.Load());
    EXPECT_TRUE(emptied.IsEmpty());
}

TEST_F(DeliveryJournalTest, OneRunAtATimeHoldsTheLock)
{
    {
        const FileLock first = Journal.TakeRunLock();
        ASSERT_TRUE(first.IsTaken());
        EXPECT_EQ(DeliveryJournal(Dir.Path()).TakeRunLock().State(), LockState::HeldByAnother);
    }
    EXPECT_TRUE(Journal.TakeRunLock().IsTaken());
    EXPECT_EQ(DeliveryJournal("/dev/null/").TakeRunLock().State(), LockState::Unavailable);
}

TEST_F(DeliveryJournalTest, RefusesAJournalThatMakesNoSenseAndClearsWhatAKilledRunLeft)
{
    ASSERT_TRUE(Journal.Load());
    ASSERT_TRUE(EnterPackage(Journal, "p1_01"));
    ASSERT_TRUE(WriteFile(Dir.Path("Deliveries\\stray_01.file"), "x"));
    DeliveryJournal reopened(Dir.Path());
    ASSERT_TRUE(reopened.Load());
    EXPECT_FALSE(FileExists(Dir.Path("Deliveries\\stray_01.file")));
    EXPECT_TRUE(FileExists(reopened.CopyPath(reopened.Entries().front())));

    for (const char* broken : {"[Deliveries]\nKEY=../x ;DTATYP=0001 ;FILTYP=01 ;ORIGIN=A ;FILNAM=a ;FILSIZ=1",
                               "[Deliveries]\nKEY=k ;DTATYP=0002 ;FILTYP=01 ;ORIGIN=A ;FILNAM=a ;FILSIZ=1",
                               "[Deliveries]\nKEY=k ;DTATYP=0001 ;FILTYP=01 ;ORIGIN=A ;FILNAM=%G1 ;FILSIZ=1"}) {
        ASSERT_TRUE(WriteFile(Dir.Path("Deliveries\\journal.txt"), broken));
        EXPECT_FALSE(DeliveryJournal(Dir.Path()).Load()) << broken;
    }
}

TEST_F(DeliveryJournalTest, AFileThatCannotBeCopiedIsNotEntered)
{
    ASSERT_TRUE(Journal.Load());
    const Delivery delivery{.Key = "p2_01"};
    EXPECT_FALSE(Journal.Enter(delivery, {.Path = Dir.Path("missing.xml"), .Name = "a.xml"}, {}));
    EXPECT_TRUE(Journal.IsEmpty());
    EXPECT_FALSE(Journal.Enter({.Key = "../p"}, {.Path = Dir.Path("built.xml"), .Name = "a.xml"}, {}));
    ASSERT_TRUE(EnterPackage(Journal, "p3_01"));
    EXPECT_FALSE(EnterPackage(Journal, "p3_01")) << "a key is entered once";
    EXPECT_THAT(DeliveryJournal(Dir.Path()).Entries(), IsEmpty());
}

} // namespace
} // namespace qx
