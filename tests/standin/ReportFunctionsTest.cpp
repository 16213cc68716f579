/*
 * Checks the report functions of the back end on their XML requests and replies, with no host in
 * between. FData works on the same BackEnd as the requests: a test puts in payments, files or
 * settings there, sends requests through the fixture's helpers and compares the records that
 * return. Payments and totals appear in the queries only after their day was synchronised, by
 * FData.Synchronise or by a JRACCGET request. Dates follow FClock, which a test moves by hand, so
 * nothing depends on the day on which it runs.
 */
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"
#include "support/host/ReportData.h"
#include "types/xml/RecordSetXml.h"

#include <gmock/gmock.h>

namespace qx::standin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The date on which FClock starts; the two have to be changed together.
constexpr char TODAY[] = "2024-03-01";
// A leap day, so that stepping back a day from 1 March must respect the length of February.
constexpr char YESTERDAY[] = "2024-02-29";
// What an automatic JRACCGET answers in place of the day once that day has the files it needs.
constexpr char ALREADY_REPORTED[] = "1990-01-10";
constexpr char SUCCESS[] = "0000000";

// The key file has to exist before a Cipher can be made from it. One function for both steps lets
// the fixture initialise FCipher in its declaration.
Cipher NewCipher(const std::string& keyFile)
{
    Cipher::CreateKey(keyFile);
    return Cipher(keyFile);
}

// AUTOUP is present only in the record of an automatic file; for one stored by hand the key is
// missing and not set to some other value.
QXProperty FileRecord(const char* key, const char* dataType, bool automatic, const char* date = TODAY)
{
    QXProperty record{{"UNQKEY", key}, {"DTATYP", dataType}, {"DTADAT", date}, {"FILTYP", "01"}, {"UPLFLG", "02"}};
    if (automatic) {
        record.SetValue("AUTOUP", "Y");
    }
    return record;
}

class ReportFunctionsTest : public testing::Test {
protected:
    // Passes the request through the same GBK XML that the back end reads, and reads the reply
    // back the same way. An absent reply is passed on as an empty text.
    QXIniPlus Exchange(const QXString& code, const QXIniPlus& request)
    {
        QXIniPlus reply;
        XmlToIniPlus(FBackEnd.Exchange(code, IniPlusToXml(request, CODE_PAGE_GBK)).value_or(""), reply, CODE_PAGE_GBK);
        return reply;
    }

    // Records are given as record texts, one a line.
    QXIniPlus Send(const QXString& code, const QXString& section, std::string_view records)
    {
        // "GETTYP=02 ;DTADAT=2024-03-01" becomes one record with two values, and a line break
        // begins the next record.
        return Exchange(code, {{section, QXPropertyVector(records, PROPERTY_SEPARATOR, LINE_BREAK)}});
    }

    // For requests whose result code matters. The section is the function code with an X added, so
    // JRSUPFLG sends JRSUPFLGX.
    QXString Outcome(const QXString& code, std::string_view records)
    {
        return Send(code, code + "X", records).GetValue("SYCOMRETZ", "ERRCOD");
    }

    // For requests that must succeed. Another code is reported together with the request, but the
    // test goes on. It suits only functions whose sections are the code plus X and plus Z; the
    // others, such as JRCFGSET with JRCFGINFY, need Send or Exchange.
    QXPropertyVector Ask(const QXString& code, std::string_view records)
    {
        const QXIniPlus reply = Send(code, code + "X", records);
        EXPECT_EQ(reply.GetValue("SYCOMRETZ", "ERRCOD"), SUCCESS) << code << ' ' << records;
        return reply.Records(code + "Z");
    }

    // GETTYP=01 leaves the choice of the date to the back end and returns it, while the requests
    // with GETTYP=02 name the date themselves.
    QXString SynchroniseAutomatically() { return Ask("JRACCGET", "GETTYP=01").at(0).GetValue("DTADAT"); }

    // Two large payments, one of them just so, and a small one.
    QXStringVector SettleThree()
    {
        // Without samples the three payments below are the only ones of the day. The first lies
        // exactly on the default threshold and the last one cent below it. The name in the first
        // holds characters that are special in XML and in SQL.
        FData.SetSampleCount(0);
        QXStringVector numbers{FData.Settle({{"PAYAMT", "20000000.00"}, {"DTASRC", "01"}, {"PAYNAM", "甲&乙'"_gbk}}),
                               FData.Settle({{"PAYAMT", "9999999999999.07"}, {"DTASRC", "02"}}),
                               FData.Settle({{"PAYAMT", "19999999.99"}})};
        FData.Synchronise();
        return numbers;
    }

    // The order of these members matters, since they are built from top to bottom and destroyed in
    // reverse: the key file lies in FHome, FBackEnd is given FCipher, and FData is given FBackEnd.
    FakeClock FClock{{2024, 3, 1, 18, 30}};
    TempDir FHome;
    Cipher FCipher = NewCipher(FHome.Path("key"));
    BackEnd FBackEnd{FHome.Path("data.db"), FCipher};
    ReportData FData{FBackEnd};
};

TEST_F(ReportFunctionsTest, TellsWhetherTheDayEndIsFinished)
{
    EXPECT_EQ(Exchange("DYENDSTA", {}).GetValue("DAYENDSTY", "STAFLG"), "Y");
    FData.SetDayEndRunning(true);
    EXPECT_EQ(Exchange("DYENDSTA", {}).GetValue("DAYENDSTY", "STAFLG"), "N");
}

TEST_F(ReportFunctionsTest, ReplacesTheConfigurationWholeAndKeepsItsPasswordOutOfTheDatabaseFile)
{
    EXPECT_THAT(Exchange("JRCFGGET", {}).Records("JRXCFGOUT"), IsEmpty());

    // Sets two values first, so that the comparison below would notice if anything of the old
    // configuration outlived the new one.
    Send("JRCFGSET", "JRCFGINFY", "COMCOD=A ;USDEXR=7.1");
    const QXProperty configuration = SampleConfiguration({"10.0.0.1", "21", "plain-user", "hidden-word", "in"});
    Exchange("JRCFGSET", {{"JRCFGINFY", {configuration}}});

    // A second BackEnd on the same file can know the configuration only from what was stored, not
    // from the memory of the first.
    BackEnd restarted(FHome.Path("data.db"), FCipher);
    EXPECT_EQ(ReportData(restarted).Configuration(), configuration);
    EXPECT_THAT(Exchange("JRCFGGET", {}).Records("JRXCFGOUT"), ElementsAre(configuration));
    const std::string file = ReadFile(FHome.Path("data.db")).value_or("");
    // The user name shows that the configuration is in this file and readable. Only then does the
    // missing password mean anything.
    EXPECT_NE(file.find("plain-user"), std::string::npos);
    EXPECT_EQ(file.find("hidden-word"), std::string::npos);
}

TEST_F(ReportFunctionsTest, ShowsTheSamplesOfTheAccountingDateOnceItIsSynchronised)
{
    FData.SetSampleCount(40);
    EXPECT_THAT(Ask("JRPAYQRY", "DTADAT=2024-03-01"), IsEmpty());
    EXPECT_THAT(Ask("JRTOTQRY", "DTADAT=2024-03-01"), IsEmpty());

    Ask("JRACCGET", "GETTYP=02 ;DTADAT=2024-03-01");
    // Marks one payment, so that the comparison after the next synchronisation also shows that a
    // repeated run keeps what was set and adds no record twice.
    Ask("JRDUPSET", "DESUPL=N ;DTANBR=" + FData.Payments().at(0).GetValue("DTANBR"));
    const QXPropertyVector payments = Ask("JRPAYQRY", "DTADAT=2024-03-01");
    EXPECT_THAT(payments, SizeIs(40));

    EXPECT_EQ(SynchroniseAutomatically(), TODAY);
    EXPECT_EQ(Ask("JRPAYQRY", "DTADAT=2024-03-01"), payments);

    // The samples belong to the accounting date. Synchronising the day before succeeds, but finds
    // neither payments nor totals.
    Ask("JRACCGET", "GETTYP=02 ;DTADAT=2024-02-29");
    EXPECT_THAT(FData.Payments(YESTERDAY), IsEmpty());
    EXPECT_THAT(FData.Totals(YESTERDAY), IsEmpty());
}

TEST_F(ReportFunctionsTest, FollowsTheConfiguredDateAndThreshold)
{
    // UPLDAT=02 turns the automatic run to the day before. SUMLVL replaces the default threshold,
    // under which a sample count of 40 gave 40 payments; here a count of 1 gives three.
    FData.Configure({}, {{"UPLDAT", "02"}, {"SUMLVL", "1000000.00"}});
    FData.SetSampleCount(1);
    EXPECT_EQ(SynchroniseAutomatically(), YESTERDAY);
    EXPECT_THAT(FData.Payments(YESTERDAY), SizeIs(3));
    EXPECT_THAT(FData.Payments(TODAY), IsEmpty());
}

TEST_F(ReportFunctionsTest, ListsLargePaymentsAndSumsToTheCent)
{
    const QXStringVector numbers = SettleThree();

    const QXPropertyVector payments = Ask("JRPAYQRY", "DTADAT=2024-03-01");
    // The payment of 19999999.99 is missing, the one exactly on the threshold is listed.
    EXPECT_THAT(Column(payments, "PAYAMT"), ElementsAre("20000000.00", "9999999999999.07"));
    EXPECT_TRUE(payments.at(0).Matches({{"DTANBR", numbers[0]},
                                        {"DTADAT", TODAY},
                                        {"DTAYER", "2024"},
                                        {"DAYIDX", "20240301"},
                                        {"PAYNAM", "甲&乙'"_gbk},
                                        {"UPLFLG", "01"},
                                        {"OPRTYP", "01"},
                                        {"DESUPL", "Y"}}));
    EXPECT_TRUE(payments.at(0).HasKeys({"RECNAM", "AMTUSE", "USEEXP", "REMARK"}));

    const auto sums = [&] {
        const QXProperty row = Ask("JRTOTQRY", "DTADAT=2024-03-01").at(0);
        return row.GetValue("TOTMNT") + ' ' + row.GetValue("TOTBIT") + ' ' + row.GetValue("BIGNUT");
    };
    // TOTMNT covers all three payments: 20000000.00 + 9999999999999.07 + 19999999.99 =
    // 10000039999999.06. TOTBIT and BIGNUT take only the two large ones.
    EXPECT_EQ(sums(), "10000039999999.06 10000019999999.07 2");
    // An excluded payment leaves all three figures, also the overall sum: 20000000.00 +
    // 19999999.99 = 39999999.99 remains.
    FData.Exclude(numbers[1]);
    EXPECT_EQ(sums(), "39999999.99 20000000.00 1");

    const QXPropertyVector transactions = Ask("JRREFQRY", "DTANBR=" + numbers[1]);
    // The amount does not divide by three: 3 x 3333333333333.02 is 9999999999999.06, and the cent
    // left over goes to the first transaction, so the parts still add up.
    EXPECT_THAT(Column(transactions, "TRSAMT"),
                ElementsAre("3333333333333.03", "3333333333333.02", "3333333333333.02"));
    EXPECT_TRUE(transactions.at(0).HasKeys({"TRSDAT", "ARLDAT", "BUSNBR", "OPRTYP", "CCYNBR"}));
}

TEST_F(ReportFunctionsTest, PutsTheSignOfANegativeAmountBeforeItsYuan)
{
    // A threshold below the refund, so that the negative amount is listed and counted as well.
    FData.Configure({}, {{"SUMLVL", "-2000.00"}});
    FData.SetSampleCount(0);
    const QXString refund = FData.Settle({{"PAYAMT", "-1234.51"}});
    FData.Settle({{"PAYAMT", "1234.00"}});
    FData.Synchronise();

    EXPECT_THAT(Column(Ask("JRPAYQRY", "DTADAT=2024-03-01"), "PAYAMT"), ElementsAre("-1234.51", "1234.00"));
    const QXProperty totals = Ask("JRTOTQRY", "DTADAT=2024-03-01").at(0);
    // -1234.51 + 1234.00 = -0.51. The whole part is 0 and cannot carry a sign, so the minus would
    // be lost if it were taken from there.
    EXPECT_EQ(totals.GetValue("TOTMNT") + ' ' + totals.GetValue("TOTBIT"), "-0.51 -0.51");
    // Half of -123451 cents is -61725 with -1 left over, which again goes to the first part.
    EXPECT_THAT(Column(Ask("JRREFQRY", "DTANBR=" + refund), "TRSAMT"), ElementsAre("-617.26", "-617.25"));
}

TEST_F(ReportFunctionsTest, SetsCodesAndFiltersByThem)
{
    const QXStringVector numbers = SettleThree();
    Ask("JRSUPFLG", "UPLFLG=02 ;DTANBR=" + numbers[0]);
    Ask("JROPTSET", "OPRTYP=02 ;DTANBR=" + numbers[1]);
    Ask("JRDUPSET", "DESUPL=N ;DTANBR=" + numbers[1]);
    // A request without records succeeds and changes nothing here, whereas JRCFGSET refuses one.
    Ask("JRSUPFLG", "");

    // Several values must all hold: DESUPL=N fits only the second payment and UPLFLG=02 only the
    // first, so together they find none. The key C_UPLFLG does not narrow the result, and a value
    // with quotes is compared as plain text.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"UPLFLG=02 ;C_UPLFLG=ignored", {numbers[0]}},
        {"OPRTYP=02", {numbers[1]}},
        {"DTASRC=01", {numbers[0]}},
        {"DESUPL=N", {numbers[1]}},
        {"DESUPL=N ;UPLFLG=02", {}},
        {"UPLFLG=' OR ''='", {}},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(Column(Ask("JRPAYQRY", "DTADAT=2024-03-01 ;" + filter), "DTANBR"), expected) << filter;
    }

    const auto totals = [&](const std::string& filter) { return Ask("JRTOTQRY", "DTADAT=2024-03-01 ;" + filter); };
    Ask("JRTUPFLG", "DTADAT=2024-03-01 ;UPLFLG=02");
    EXPECT_THAT(totals("UPLFLG=01"), IsEmpty());
    EXPECT_THAT(totals("OPRTYP=02"), IsEmpty());
    // The section is not the function code with an X, so this goes through Send and its result
    // code is not looked at.
    Send("JRTOPTSE", "JRTOPSETX", "DTADAT=2024-03-01 ;OPRTYP=02");
    // Computes the totals anew; the codes set on them have to stay.
    FData.Synchronise();
    EXPECT_THAT(totals("UPLFLG=02 ;OPRTYP=02"), SizeIs(1));
}

TEST_F(ReportFunctionsTest, RefusesBadRequestsAndChangesNothing)
{
    const QXStringVector numbers = SettleThree();
    // A correct record placed before a bad one. The request is refused as a whole, so this record
    // must not take effect either.
    const std::string good = "UPLFLG=02 ;DTANBR=" + numbers[0] + "\n";
    // The less obvious cases: numbers[2] lies below the threshold and is therefore not known to
    // the queries, 29 February has no totals that could be marked, 30 February does not exist, and
    // 20240301 lacks the hyphens.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"JRSUPFLG", good + "UPLFLG=02 ;DTANBR=unknown", "JRB0002"},
        {"JRSUPFLG", good + "UPLFLG=03 ;DTANBR=" + numbers[1], "JRB0001"},
        {"JRDUPSET", "DESUPL= ;DTANBR=" + numbers[0], "JRB0001"},
        {"JRREFQRY", "DTANBR=" + numbers[2], "JRB0002"},
        {"JRTUPFLG", "UPLFLG=02 ;DTADAT=2024-02-29", "JRB0003"},
        {"JRACCGET", "GETTYP=02 ;DTADAT=2024-02-30", "JRB0001"},
        {"JRPAYQRY", "DTADAT=20240301", "JRB0001"},
        {"JRCFGSET", "", "JRB0001"},
        {"JRFILEUP", FileRecord("a", "0001", true).ToString() + "\n" + FileRecord("", "0001", true).ToString(),
         "JRB0001"},
    };
    for (const auto& [code, records, outcome] : cases) {
        EXPECT_EQ(Outcome(code, records), outcome) << code << ' ' << records;
    }
    // The flags still have their first value although some requests held a correct record, and not
    // even the correct file "a" was stored.
    EXPECT_THAT(Column(FData.Payments(), "UPLFLG"), Each("01"));
    EXPECT_THAT(FData.Files(), IsEmpty());
}

// The automatic run builds no type that the back end holds, so once it holds every type the day's runs are over,
// whoever sent the files.
// Whole packages are stored from where they stand in the request; a function that reads its records is given a long
// value in them all the same.
TEST_F(ReportFunctionsTest, TakesLongValuesWhole)
{
    QXString text;
    // Each turn adds 15 bytes, the last of them a digit that runs from 0 to 6 and starts again.
    // Neighbouring pieces thus differ, and a lost or swapped one is noticed.
    while (text.size() < 1'100'000) {
        text += "<A>甲&乙</A>\r\n"_gbk + std::to_string(text.size() % 7);
    }
    QXProperty package = FileRecord("p_01", "0001", true);
    package.SetValue("FILCOT", text);
    QXProperty sheet = package;
    sheet.SetValue("UNQKEY", "p_02");
    sheet.SetValue("FILTYP", "02");
    // The short record comes last and has no FILCOT: it is read correctly only if the end of both
    // long values before it was found.
    EXPECT_EQ(Exchange("JRFILEUP", {{"JRFILEUPX", {package, sheet, FileRecord("t_01", "0003", true)}}})
                  .GetValue("SYCOMRETZ", "ERRCOD"),
              SUCCESS);
    const QXPropertyVector stored = FData.Files();
    ASSERT_THAT(stored, SizeIs(3));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print more than a megabyte when it
    // fails.
    EXPECT_TRUE(stored[0].GetValue("FILCOT") == text);
    EXPECT_TRUE(stored[1].GetValue("FILCOT") == text);
    EXPECT_EQ(stored[2].GetValue("FILCOT"), "");

    QXProperty configuration = SampleConfiguration({"10.0.0.1", "21", "user", "word", "in"});
    configuration.SetValue("COMNAM", QXString(1'100'000, 'n'));
    Exchange("JRCFGSET", {{"JRCFGINFY", {configuration}}});
    EXPECT_EQ(FData.Configuration(), configuration);
}

TEST_F(ReportFunctionsTest, CountsADayAsReportedOnceItHoldsAFileOfEachType)
{
    // Synchronises first and then joins the date with the two flags: "2024-03-01 01" is today
    // without a file of type 0001 but with one of type 0003.
    const auto state = [&] {
        const QXString date = SynchroniseAutomatically();
        const QXProperty files = Ask("JRFEXIST", "").at(0);
        return date + ' ' + files.GetValue("LARFIL") + files.GetValue("TOTFIL");
    };
    // A file of the day before does not count for today.
    FData.StoreFile(FileRecord("old", "0001", true, YESTERDAY));
    EXPECT_EQ(state(), "2024-03-01 00");
    // A file stored by hand counts as much as an automatic one.
    FData.StoreFile(FileRecord("by hand", "0003", false));
    EXPECT_EQ(state(), "2024-03-01 01");
    FData.StoreFile(FileRecord("payments", "0001", true));
    EXPECT_EQ(state(), "1990-01-10 11");

    // The day is complete, but a request that names it is still carried out.
    EXPECT_EQ(Ask("JRACCGET", "GETTYP=02 ;DTADAT=2024-03-01").at(0).GetValue("DTADAT"), TODAY);
    FClock.Advance(std::chrono::hours(24));
    // The clock already shows 2 March, yet the flag still speaks of the day synchronised last. The
    // automatic run in the next line moves on to the new day, which has no files.
    EXPECT_EQ(Ask("JRFEXIST", "").at(0).GetValue("LARFIL"), "1");
    EXPECT_EQ(state(), "2024-03-02 00");
}

TEST_F(ReportFunctionsTest, NeedsNoTotalsFileOnADayWithoutPayments)
{
    FData.SetSampleCount(0);
    EXPECT_EQ(SynchroniseAutomatically(), TODAY);
    // Without payments there are no totals to report, so the file of type 0001 completes the day
    // alone.
    FData.StoreFile(FileRecord("empty", "0001", true));
    EXPECT_EQ(SynchroniseAutomatically(), ALREADY_REPORTED);
}

// A record is stored once: a second store of its key is refused whole, as by a back end whose key is unique.
TEST_F(ReportFunctionsTest, StoresFileRecordsOnceAndFiltersThem)
{
    QXProperty workbook = FileRecord("c", "0001", false);
    workbook.SetValue("FILTYP", "02");
    workbook.SetValue("FILCOT", "<Package>\r\n<a>甲 ;&amp;</a>"_gbk);
    Exchange("JRFILEUP", {{"JRFILEUPX", {FileRecord("a", "0001", true, YESTERDAY), FileRecord("b", "0003", false)}}});
    QXProperty again = workbook;
    // The second record takes a key that is in use, while the first, "c", is new.
    again.SetValue("UNQKEY", "b");
    const QXIniPlus refused = Exchange("JRFILEUP", {{"JRFILEUPX", {workbook, again}}});
    EXPECT_NE(refused.GetValue("SYCOMRETZ", "ERRCOD"), "");
    Exchange("JRFILEUP", {{"JRFILEUPX", {workbook}}});

    // The records come back in JRFILEUPX, the section used for storing, which is why Ask does not
    // fit here.
    const auto query = [&](const char* filter) { return Send("JRFILQRY", "JRFILQRYX", filter).Records("JRFILEUPX"); };
    const QXPropertyVector all = query("");
    ASSERT_THAT(Column(all, "UNQKEY"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(all[1].GetValue("DTATYP"), "0003");
    // Matches compares only the keys that workbook has; the stored record holds more, such as
    // UPLUSR.
    EXPECT_TRUE(all[2].Matches(workbook));
    // UPLUSR was not sent. The back end fills it in, and differently for the automatic file than
    // for the one stored by hand.
    EXPECT_NE(all[0].GetValue("UPLUSR"), all[2].GetValue("UPLUSR"));
    EXPECT_THAT(Column(query("FILTYP=02"), "UNQKEY"), ElementsAre("c"));
    EXPECT_THAT(Column(query("DTADAT=2024-02-29 ;UPLFLG=02"), "UNQKEY"), ElementsAre("a"));
    EXPECT_THAT(query("UPLFLG=01"), IsEmpty());
}

} // namespace
} // namespace qx::standin
