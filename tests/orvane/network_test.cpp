// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// orvane started as the program starts, on configuration folders of the
// test's own: the operator's network file used by the window, and a broken
// one said at start and at each DSLAM VLAN calculation.
#include <QTest>

#include <memory>
#include <string>

#include "orvane/start.h"
#include "tests/support/notice_recorder.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr char kHeader[] = "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n";

// Configuration folders that are the test's own: $XDG_CONFIG_HOME holds the
// user's file when there is one, $XDG_CONFIG_DIRS nothing.
class OwnConfiguration {
public:
    explicit OwnConfiguration(const std::string& userNetwork = {}) {
        if (!userNetwork.empty()) folder_.Write("user/vlan-tools/network.csv", userNetwork);
    }
    core::XdgEnvironment Environment() const {
        return {std::nullopt, (folder_.Path() / "user").string(), (folder_.Path() / "machine").string(), std::nullopt};
    }
    QString UserFile() const {
        return QString::fromStdString((folder_.Path() / "user/vlan-tools/network.csv").string());
    }

private:
    test_support::TemporaryFolder folder_;
};

// Presses CALCULATE BASED ON DSLAM VLAN with the two boxes' texts; the slot
// and port boxes hold "was" before.
void PressDslamVlan(QWidget& window, const QString& dslamVlan, const QString& innerVlan) {
    SetBoxText(window, "Text1", dslamVlan);
    SetBoxText(window, "Text6", innerVlan);
    SetBoxText(window, "Text11", "was");
    SetBoxText(window, "Text13", "was");
    ClickButton(window, "Command9");
}

class NetworkTest : public QObject {
    Q_OBJECT

private slots:
    void WithoutAFileTheBuiltInNetworkIsUsedAndNothingIsSaid() {
        const OwnConfiguration configuration;
        NoticeRecorder recorder;
        const std::unique_ptr<orvane::Form1> form = orvane::StartOrvane(configuration.Environment());
        QVERIFY(form->Window().isVisible());
        QCOMPARE(recorder.Notices().size(), std::size_t{0});
        PressDslamVlan(form->Window(), "3900", "559");
        QCOMPARE(BoxText(form->Window(), "Text11"), QStringLiteral("11"));
        QCOMPARE(BoxText(form->Window(), "Text13"), QStringLiteral("0"));
    }

    void TheUsersFileIsWhatTheWindowCalculatesFrom() {
        const OwnConfiguration configuration(std::string(kHeader) + "3504,Lawspet-480,24-port,,,,\n");
        NoticeRecorder recorder;
        const std::unique_ptr<orvane::Form1> form = orvane::StartOrvane(configuration.Environment());
        QCOMPARE(recorder.Notices().size(), std::size_t{0});
        PressDslamVlan(form->Window(), "3504", "300");
        QCOMPARE(BoxText(form->Window(), "Text11"), QStringLiteral("8"));
        QCOMPARE(BoxText(form->Window(), "Text13"), QStringLiteral("5"));
        QCOMPARE(recorder.Notices().size(), std::size_t{0});
        // The file is the whole network: what only the built-in one knows is gone.
        PressDslamVlan(form->Window(), "3900", "559");
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        QCOMPARE(recorder.Notices()[0].text, QStringLiteral("Enter the Valid DSLAM VLAN"));
        QCOMPARE(BoxText(form->Window(), "Text11"), QStringLiteral("was"));
    }

    void ABrokenFileIsSaidAtStartAndInsteadOfEachDslamVlanResult() {
        const OwnConfiguration configuration(std::string(kHeader) + "3900,OKP-480,48 port,,,,\n");
        const QString refusal = configuration.UserFile() + ":2: layout \"48 port\" is not 48-port, 24-port or bands";
        NoticeRecorder recorder;
        const std::unique_ptr<orvane::Form1> form = orvane::StartOrvane(configuration.Environment());
        QVERIFY(form->Window().isVisible());
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        const test_support::RecordedNotice& atStart = recorder.Notices()[0];
        QCOMPARE(atStart.title, QStringLiteral("orvane"));
        QCOMPARE(atStart.text, refusal);
        QCOMPARE(atStart.icon, QMessageBox::NoIcon);
        QCOMPARE(atStart.buttonText, QStringLiteral("OK"));

        recorder.Clear();
        PressDslamVlan(form->Window(), "3900", "559");
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        QCOMPARE(recorder.Notices()[0].title, QStringLiteral("orvane"));
        QCOMPARE(recorder.Notices()[0].text, refusal);
        QCOMPARE(BoxText(form->Window(), "Text11"), QStringLiteral("was"));
        QCOMPARE(BoxText(form->Window(), "Text13"), QStringLiteral("was"));
        QCOMPARE(form->WindowVariables().dslamVlan, std::int16_t{0});

        // The other calculators work as ever.
        recorder.Clear();
        SetBoxText(form->Window(), "Text2", "176");
        ClickButton(form->Window(), "Command6");
        QCOMPARE(BoxText(form->Window(), "Text4"), QStringLiteral("2"));
        QCOMPARE(BoxText(form->Window(), "Text5"), QStringLiteral("1"));
        QCOMPARE(recorder.Notices().size(), std::size_t{0});
    }
};

}  // namespace

int RunNetworkTests(int argc, char** argv) {
    NetworkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "network_test.moc"
