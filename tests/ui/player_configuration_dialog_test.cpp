/*
 * Qt Test cases for PlayerConfigurationDialog in its full and reduced forms. Each test builds the
 * dialog on a MemoryProfile, finds each side's controls through their labels and drives them. The
 * tests check the listed items and defaults, which controls a side's type opens, and how the
 * olympiad-base algorithm fixes the evaluation. They also check the ordered keys and values OK
 * writes, the refused timeouts, and that Cancel and Advanced write nothing.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "dialog_test_support.h"
#include "dialogs/player_configuration_dialog.h"
#include "model/player_codes.h"

namespace taravin {

using namespace testing;
using Form = PlayerConfigurationDialog::Form;

namespace {

// One side's controls, found by the labels of that side.
struct SideControls {
    // Red and Blue labels share their text and differ only in where the mnemonic ampersand sits,
    // which is how one side's control is told from the other's; the reduced-form test expects a
    // null pointer for a control the form lacks.
    SideControls(const QDialog& dialog, bool red)
        : type(labelled<QComboBox>(dialog, red ? "&Type:" : "Ty&pe:")),
          searchAlgorithm(
              labelled<QComboBox>(dialog, red ? "&Search Algorithm:" : "Sea&rch Algorithm:")),
          moveTimeout(
              labelled<QLineEdit>(dialog, red ? "Move Ti&meout (sec):" : "Mo&ve Timeout (sec):")),
          evaluationFunction(
              labelled<QComboBox>(dialog, red ? "Eval&uation Function:" : "Evaluation &Function:")),
          name(labelled<QLineEdit>(dialog, red ? "Player &Name:" : "P&layer Name:")) {}

    QComboBox* type;
    QComboBox* searchAlgorithm;
    QLineEdit* moveTimeout;
    QComboBox* evaluationFunction;
    QLineEdit* name;
};

// Collects the item texts in list order, so a QStringList comparison also checks the order.
QStringList items(const QComboBox& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.itemText(i));
    }
    return texts;
}

// The order in which OK writes the settings: algorithms, evaluations, timeouts and types with Red
// first, then Blue's name before Red's. Both forms write all ten.
const std::vector<std::string> kWrittenKeys{
    "Settings/RedSearchAlgorithm",
    "Settings/BlueSearchAlgorithm",
    "Settings/RedEvaluationFunction",
    "Settings/BlueEvaluationFunction",
    "Settings/RedMoveTimeout",
    "Settings/BlueMoveTimeout",
    "Settings/RedType",
    "Settings/BlueType",
    "Settings/BlueName",
    "Settings/RedName",
};

// Keeps only the values, in write order, so they pair by position with kWrittenKeys.
std::vector<std::string> writtenValues(const MemoryProfile& profile) {
    std::vector<std::string> values;
    for (const ProfileWrite& write : profile.writes()) {
        values.push_back(write.value);
    }
    return values;
}

}  // namespace

class PlayerConfigurationDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // An empty profile gives Human, QScout, Minimum Distance (with arrays), a 30-second timeout
    // and the name "Human Player" limited to 64 characters, for both sides.
    void theFullFormOpensWithTheDefaultsForAnEmptyProfile() {
        MemoryProfile profile;
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Configuration"));
        for (bool red : {true, false}) {
            const SideControls side(dialog, red);
            QVERIFY(side.type && side.searchAlgorithm && side.moveTimeout &&
                    side.evaluationFunction && side.name);
            QCOMPARE(items(*side.type), QStringList({"Human", "Computer"}));
            QCOMPARE(
                items(*side.searchAlgorithm),
                QStringList({"MiniMax", "Alpha-Beta Pruning", "QScout", "MTD",
                             "QScout - Olympiad Base", "Monte Carlo", "Monte Carlo - Solver"}));
            QCOMPARE(items(*side.evaluationFunction),
                     QStringList({"Square Ownership", "Minimum Distance (with arrays)",
                                  "Minimum Distance (separate amazons)",
                                  "Minimum Distance (olympiad base)", "Minimum Distance (steps)",
                                  "Mobility", "Territory and Mobility"}));
            QCOMPARE(side.type->currentIndex(), int(kHumanPlayer));
            QCOMPARE(side.searchAlgorithm->currentIndex(), int(kAlgorithmQScout));
            QCOMPARE(side.evaluationFunction->currentIndex(),
                     int(kEvaluationMinimumDistanceArrays));
            QCOMPARE(side.moveTimeout->text(), QStringLiteral("30"));
            QCOMPARE(side.name->text(), QStringLiteral("Human Player"));
            QCOMPARE(side.name->maxLength(), 64);
            // A human side: only the name is open.
            QVERIFY(!side.searchAlgorithm->isEnabled());
            QVERIFY(!side.evaluationFunction->isEnabled());
            QVERIFY(!side.moveTimeout->isEnabled());
            QVERIFY(side.name->isEnabled());
        }
    }

    // Red's values all fit their controls, including the 3600 timeout at the top of the range.
    // Blue's type 7, algorithm -1 and evaluation 7 fall outside lists of 2, 7 and 7 items, and the
    // 2-second timeout is below the minimum of 3, so Blue shows the defaults.
    void storedValuesShowAndOnesNoControlCanHoldShowTheirDefaults() {
        MemoryProfile profile;
        profile.writeInt("Settings", "RedType", 1);
        profile.writeInt("Settings", "RedSearchAlgorithm", 3);
        profile.writeInt("Settings", "RedEvaluationFunction", 5);
        profile.writeInt("Settings", "RedMoveTimeout", 3600);
        profile.writeString("Settings", "RedName", "Ann");
        profile.writeInt("Settings", "BlueType", 7);
        profile.writeInt("Settings", "BlueSearchAlgorithm", -1);
        profile.writeInt("Settings", "BlueEvaluationFunction", 7);
        profile.writeInt("Settings", "BlueMoveTimeout", 2);
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        const SideControls red(dialog, true);
        QCOMPARE(red.type->currentIndex(), 1);
        QCOMPARE(red.searchAlgorithm->currentIndex(), 3);
        QCOMPARE(red.evaluationFunction->currentIndex(), 5);
        QCOMPARE(red.moveTimeout->text(), QStringLiteral("3600"));
        QCOMPARE(red.name->text(), QStringLiteral("Ann"));
        QVERIFY(red.searchAlgorithm->isEnabled() && red.evaluationFunction->isEnabled());
        // Red's stored type 1 is a computer, so the name field is closed and the search controls
        // are open.
        QVERIFY(red.moveTimeout->isEnabled() && !red.name->isEnabled());
        const SideControls blue(dialog, false);
        QCOMPARE(blue.type->currentIndex(), int(kHumanPlayer));
        QCOMPARE(blue.searchAlgorithm->currentIndex(), int(kAlgorithmQScout));
        QCOMPARE(blue.evaluationFunction->currentIndex(), int(kEvaluationMinimumDistanceArrays));
        QCOMPARE(blue.moveTimeout->text(), QStringLiteral("30"));
    }

    // Changing one side's type opens either its three computer controls or its name, and leaves
    // the other side's controls as they were.
    void theTypeRuleOpensTheComputersControlsOrTheName() {
        MemoryProfile profile;
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        const SideControls red(dialog, true);
        const SideControls blue(dialog, false);
        red.type->setCurrentIndex(kComputerPlayer);
        QVERIFY(red.searchAlgorithm->isEnabled());
        QVERIFY(red.evaluationFunction->isEnabled());
        QVERIFY(red.moveTimeout->isEnabled());
        QVERIFY(!red.name->isEnabled());
        QVERIFY2(!blue.moveTimeout->isEnabled(), "each side follows its own type");
        red.type->setCurrentIndex(kHumanPlayer);
        QVERIFY(!red.searchAlgorithm->isEnabled());
        QVERIFY(!red.evaluationFunction->isEnabled());
        QVERIFY(!red.moveTimeout->isEnabled());
        QVERIFY(red.name->isEnabled());
    }

    // Choosing QScout - Olympiad Base forces Minimum Distance (olympiad base) and locks the
    // evaluation. Moving to MTD unlocks it but keeps the forced value.
    void olympiadBaseFixesTheEvaluationOfAComputerOnly() {
        MemoryProfile profile;
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        const SideControls blue(dialog, false);
        blue.type->setCurrentIndex(kComputerPlayer);
        blue.evaluationFunction->setCurrentIndex(kEvaluationMobility);
        blue.searchAlgorithm->setCurrentIndex(kAlgorithmQScoutOlympiadBase);
        QCOMPARE(blue.evaluationFunction->currentIndex(),
                 int(kEvaluationMinimumDistanceOlympiadBase));
        QVERIFY(!blue.evaluationFunction->isEnabled());
        blue.searchAlgorithm->setCurrentIndex(kAlgorithmMtd);
        QVERIFY(blue.evaluationFunction->isEnabled());
        QCOMPARE(blue.evaluationFunction->currentIndex(),
                 int(kEvaluationMinimumDistanceOlympiadBase));

        // For a human side the algorithm changes nothing; becoming a computer applies it.
        const SideControls red(dialog, true);
        red.evaluationFunction->setCurrentIndex(kEvaluationSquareOwnership);
        red.searchAlgorithm->setCurrentIndex(kAlgorithmQScoutOlympiadBase);
        QCOMPARE(red.evaluationFunction->currentIndex(), int(kEvaluationSquareOwnership));
        red.type->setCurrentIndex(kComputerPlayer);
        QCOMPARE(red.evaluationFunction->currentIndex(),
                 int(kEvaluationMinimumDistanceOlympiadBase));
        QVERIFY(!red.evaluationFunction->isEnabled());
    }

    // Stored algorithm 4 is QScout - Olympiad Base in the list order, so the stored evaluation 0
    // is replaced on opening.
    void aStoredOlympiadBaseComputerOpensWithItsEvaluationFixed() {
        MemoryProfile profile;
        profile.writeInt("Settings", "RedType", 1);
        profile.writeInt("Settings", "RedSearchAlgorithm", 4);
        profile.writeInt("Settings", "RedEvaluationFunction", 0);
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        const SideControls red(dialog, true);
        QCOMPARE(red.evaluationFunction->currentIndex(),
                 int(kEvaluationMinimumDistanceOlympiadBase));
        QVERIFY(!red.evaluationFunction->isEnabled());
    }

    // Blue's search values are kept after it is switched back to human. Traced: algorithms "0" and
    // "1", evaluations "6" and "4", timeouts "3" and "3600", types "1" and "0", then "Bea" and
    // Red's default name.
    void theFullFormWritesItsValuesDisabledOnesIncluded() {
        MemoryProfile profile;
        PlayerConfigurationDialog dialog(Form::kFull, profile);
        const SideControls red(dialog, true);
        const SideControls blue(dialog, false);
        red.type->setCurrentIndex(kComputerPlayer);
        red.searchAlgorithm->setCurrentIndex(kAlgorithmMiniMax);
        red.evaluationFunction->setCurrentIndex(kEvaluationTerritoryMobility);
        red.moveTimeout->setText("3");
        blue.name->setText("Bea");
        blue.type->setCurrentIndex(kComputerPlayer);
        blue.searchAlgorithm->setCurrentIndex(kAlgorithmAlphaBeta);
        blue.evaluationFunction->setCurrentIndex(kEvaluationMinimumDistanceSteps);
        blue.moveTimeout->setText("3600");
        blue.type->setCurrentIndex(kHumanPlayer);
        click(dialog, "OK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(writtenKeys(profile), kWrittenKeys);
        const std::vector<std::string> expected{"0",    "1", "6", "4",   "3",
                                                "3600", "1", "0", "Bea", "Human Player"};
        QCOMPARE(writtenValues(profile), expected);
    }

    // clearWrites leaves only the dialog's own writes to check. Whatever was stored, the reduced
    // form writes QScout ("2") and Minimum Distance (with arrays) ("1") for both sides, and a
    // stored empty Red name shows as "Human Player".
    void theReducedFormStoresQScoutWithMinimumDistanceWhateverWasStored() {
        MemoryProfile profile;
        profile.writeInt("Settings", "RedSearchAlgorithm", 0);
        profile.writeInt("Settings", "BlueSearchAlgorithm", 4);
        profile.writeInt("Settings", "RedEvaluationFunction", 5);
        profile.writeInt("Settings", "BlueEvaluationFunction", 3);
        profile.writeString("Settings", "RedName", "");
        profile.clearWrites();
        PlayerConfigurationDialog dialog(Form::kReduced, profile);
        const SideControls red(dialog, true);
        const SideControls blue(dialog, false);
        QVERIFY(!red.searchAlgorithm && !red.evaluationFunction);
        QVERIFY(red.type && red.moveTimeout && red.name);
        QCOMPARE(red.name->text(), QStringLiteral("Human Player"));
        blue.type->setCurrentIndex(kComputerPlayer);
        QVERIFY(blue.moveTimeout->isEnabled());
        QVERIFY(!blue.name->isEnabled());
        blue.moveTimeout->setText("45");
        click(dialog, "OK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(writtenKeys(profile), kWrittenKeys);
        const std::vector<std::string> expected{
            "2", "2", "1", "1", "30", "45", "0", "1", "Human Player", "Human Player"};
        QCOMPARE(writtenValues(profile), expected);
    }

    // Advanced closes the reduced form with kFullFormWanted and writes nothing. A full form on the
    // same profile shows the typed Blue values through enteredValues, and Red's stored Monte Carlo
    // (5) and evaluation 4. Monte Carlo is not the olympiad base, so Red's evaluation stays open.
    void advancedLeadsToTheFullFormWithWhatWasTypedAndTheStoredSearches() {
        MemoryProfile profile;
        profile.writeInt("Settings", "RedType", kComputerPlayer);
        profile.writeInt("Settings", "RedSearchAlgorithm", kAlgorithmMonteCarlo);
        profile.writeInt("Settings", "RedEvaluationFunction", 4);
        profile.clearWrites();
        PlayerConfigurationDialog reduced(Form::kReduced, profile);
        SideControls(reduced, false).type->setCurrentIndex(kComputerPlayer);
        SideControls(reduced, false).moveTimeout->setText("45");
        click(reduced, "&Advanced...");
        QCOMPARE(reduced.result(), PlayerConfigurationDialog::kFullFormWanted);
        QVERIFY(writtenKeys(profile).empty());

        PlayerConfigurationDialog full(Form::kFull, profile);
        full.showValues(reduced.enteredValues());
        const SideControls red(full, true);
        const SideControls blue(full, false);
        QCOMPARE(red.searchAlgorithm->currentText(), QStringLiteral("Monte Carlo"));
        QVERIFY(red.evaluationFunction->isEnabled());
        QCOMPARE(blue.moveTimeout->text(), QStringLiteral("45"));
        QVERIFY(blue.searchAlgorithm->isEnabled() && !blue.name->isEnabled());
        click(full, "OK");
        const std::vector<std::string> expected{
            "5", "2", "4", "1", "30", "45", "1", "1", "Human Player", "Human Player"};
        QCOMPARE(writtenValues(profile), expected);
    }

    // Each form gets three rows: 2 is below the minimum of 3, 3601 is above the maximum of 3600,
    // and an empty field gets its own message.
    void aTimeoutOutsideItsRangeIsRefusedAtItsField_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Please enter an integer between 3 and 3600.");
        for (const auto& [formName, form] :
             {std::pair{"full", Form::kFull}, std::pair{"reduced", Form::kReduced}}) {
            const auto name = [&](const char* what) { return QByteArray(formName) + " " + what; };
            QTest::newRow(name("red 2")) << int(form) << true << "2" << range;
            QTest::newRow(name("blue 3601")) << int(form) << false << "3601" << range;
            QTest::newRow(name("red empty"))
                << int(form) << true << "" << QStringLiteral("Please enter an integer.");
        }
    }

    // The window must be active before the focus check can mean anything. A refused timeout gives
    // one field-check message, moves focus to that timeout field, keeps the dialog open and writes
    // nothing.
    void aTimeoutOutsideItsRangeIsRefusedAtItsField() {
        QFETCH(int, form);
        QFETCH(bool, red);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MemoryProfile profile;
        MessageRecorder recorder;
        PlayerConfigurationDialog dialog(static_cast<Form>(form), profile);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const SideControls side(dialog, red);
        side.type->setCurrentIndex(kComputerPlayer);
        side.moveTimeout->setText(typed);
        click(dialog, "OK");
        QCOMPARE(recorder.messages().size(), std::size_t{1});
        QCOMPARE(recorder.messages()[0].text, message);
        QCOMPARE(recorder.messages()[0].kind, DialogMessageKind::kFieldCheck);
        QCOMPARE(QApplication::focusWidget(), side.moveTimeout);
        QVERIFY(dialog.isVisible());
        QVERIFY(profile.writes().empty());
    }

    // A change followed by Cancel rejects the dialog and writes nothing, in either form.
    void cancelWritesNothing() {
        for (Form form : {Form::kFull, Form::kReduced}) {
            MemoryProfile profile;
            PlayerConfigurationDialog dialog(form, profile);
            dialog.show();
            SideControls(dialog, true).type->setCurrentIndex(kComputerPlayer);
            click(dialog, "Cancel");
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(profile.writes().empty());
        }
    }
};

}  // namespace taravin

// The test class with Q_OBJECT is declared in this .cpp file, so the moc output is included after
// it for QTEST_MAIN to build.
QTEST_MAIN(taravin::PlayerConfigurationDialogTest)
#include "player_configuration_dialog_test.moc"
