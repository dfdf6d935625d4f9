// The window's attempts in the flash history: the database chosen in File > History, one row per
// attempt with its fields, a history that cannot be written told in the log, and a history that
// does not answer for a while costing the window no responsiveness and no row.

#include "HexFileGenerator.h"
#include "HistoryDialog.h"
#include "HistoryTestSupport.h"
#include "LoopWatch.h"
#include "MinisignTool.h"
#include "PostgresServer.h"
#include "TestSupport.h"
#include "UnitFault.h"
#include "UnitSimulator.h"
#include "WindowHistory.h"
#include "connection/ConnectionSettings.h"
#include "firmware/OpenFileDialog.h"
#include "firmware/PublicKey.h"
#include "firmware/TrustedKeySettings.h"
#include "frmMain.h"
#include "history/HistoryStore.h"
#include "history/HistoryWorker.h"
#include "platform/SettingsStore.h"
#include "platform/WaitableTimer.h"
#include "upload/ActivityLog.h"
#include "upload/UploadEngine.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Kestrel Max Firmware Uploader");

class ChoosingFileDialog : public OpenFileDialog
{
public:
    QString show(const OpenFileDialogSettings &, const QString &) override { return answer; }
    QString answer;
};

} // namespace

class tst_HistoryWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The unit listening and saved as the title's, and a firmware file for the Open dialog.
    static bool prepareUpload(const QTemporaryDir &dir, SettingsStore &settings,
                              UnitSimulator &unit, ChoosingFileDialog &dialog)
    {
        if (!unit.listen())
            return false;
        ConnectionSettings(kTitle, settings).save("127.0.0.1", QString::number(unit.serverPort()));
        HexFileGenerator generator;
        generator.setDataRecords(60);
        dialog.answer = dir.filePath("firmware.hex");
        return generator.write(dialog.answer);
    }

private Q_SLOTS:
    void windowRows()
    {
        WaitableTimer::resume();
        TestSupport::TimeScale fast(0.02);
        SettingsStore settings(m_dir.filePath("config"));
        UnitSimulator unit;
        ChoosingFileDialog dialog;
        QVERIFY(prepareUpload(m_dir, settings, unit, dialog));
        // Signed, with the key trusted: every row names the key that signed the bytes sent.
        QVERIFY(MinisignTool::makeKey(m_dir.path(), "release"));
        QVERIFY(
            MinisignTool::sign(m_dir.path(), "release", dialog.answer, dialog.answer + ".minisig"));
        TrustedKeySettings trusted;
        QString problem;
        trusted.keys.append(*PublicKey::fromPathOrText(m_dir.filePath("release.pub"), &problem));
        QVERIFY(trusted.save(kTitle, settings));
        const QString keyId = MinisignTool::keyId(m_dir.path(), "release");

        WindowServices services;
        services.settings = &settings;
        services.fileDialog = &dialog;
        frmMain window(kTitle, AppVersion{1, 0, 40}, services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // File > History > Database..., as the operator answers it.
        auto *history = window.findChild<WindowHistory *>();
        QVERIFY(history);
        QString answer = "sqlite://" + m_dir.filePath("window.sqlite");
        history->setAskDatabase([&answer](const QString &) { return answer; });
        auto *menu = window.findChild<QMenu *>("mnuFileHistory");
        QVERIFY(menu &&
                window.findChild<QMenu *>("mnuFile")->actions().contains(menu->menuAction()));
        window.findChild<QAction *>("mnuFileHistoryDatabase")->trigger();
        QCOMPARE(history->databaseSetting(), answer);

        window.findChild<QAction *>("mnuFileOpen")->trigger();
        QSignalSpy ended(&window.engine(), &UploadEngine::attemptEnded);
        const auto upload = [&](int attempts) {
            window.findChild<QPushButton *>("LoadStart")->click();
            return QTest::qWaitFor([&] { return ended.size() == attempts; }, 30000);
        };
        QVERIFY(upload(1));
        UnitFault refusal;
        refusal.kind = UnitFault::Kind::NakChecksum;
        refusal.packet = 10;
        unit.addFault(refusal);
        QVERIFY(upload(2));
        unit.clearFaults();
        // The rows are written on the history's own thread.
        auto *worker = history->findChild<HistoryWorker *>();
        QVERIFY(worker);
        QTRY_COMPARE(worker->pending(), 0);

        HistoryStore store(HistoryLocation::parse(answer));
        QList<HistoryRow> rows;
        QCOMPARE(store.select({}, &rows), std::nullopt);
        QCOMPARE(rows.size(), 2);
        QFile file(dialog.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sha = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        QCOMPARE(rows[0].text("outcome"), "refused");
        QCOMPARE(rows[0].value("exit_code").toInt(), 1);
        QVERIFY2(rows[0].text("message").contains("refused record 10") &&
                     rows[0].text("message").contains("NAK - Incorrect Checksum"),
                 qPrintable(rows[0].text("message")));
        QVERIFY(rows[0].value("records_sent").isNull());
        QCOMPARE(rows[1].text("outcome"), "finished");
        QCOMPARE(rows[1].value("records_sent"), rows[1].value("records"));
        QCOMPARE(rows[1].text("message"), "Done!  Unit is ready to use.");
        for (const HistoryRow &row : rows) {
            QCOMPARE(row.text("program"), "firmware-uploader");
            QCOMPARE(row.text("version"), "1.0.40");
            QCOMPARE(row.text("title"), kTitle);
            QCOMPARE(row.text("address"), "127.0.0.1");
            QCOMPARE(row.value("port").toInt(), unit.serverPort());
            QCOMPARE(row.text("firmware_path"), dialog.answer);
            QCOMPARE(row.text("firmware_sha256").toLatin1(), sha.toHex());
            QCOMPARE(row.text("signature_key_id"), keyId);
            QCOMPARE(row.text("signature_comment"), "version 2.4.1");
            QVERIFY(!row.text("host").isEmpty() && !row.text("operator").isEmpty());
        }

        // File > History > Show...: the same rows, the tool's filters, copy and CSV export.
        window.findChild<QAction *>("mnuFileHistoryShow")->trigger();
        auto *shown = window.findChild<HistoryDialog *>("historyDialog");
        QVERIFY(shown);
        QSignalSpy refreshed(shown, &HistoryDialog::refreshed);
        QVERIFY(refreshed.wait());
        QCOMPARE(shown->rowCount(), 2);
        shown->findChild<QComboBox *>("historyOutcome")->setCurrentText("refused");
        QVERIFY(shown->refresh());
        QVERIFY(refreshed.wait());
        QCOMPARE(refreshed.last().first().toBool(), true);
        QCOMPARE(shown->rowCount(), 1);
        QCOMPARE(shown->copyText(false).count('\n'), 2);
        const QString csv = m_dir.filePath("export.csv");
        shown->setChooseSaveFile([&csv](const QString &) { return csv; });
        QVERIFY(shown->exportCsv());
        QFile exported(csv);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(exported.readAll().startsWith("id,attempt_id,run_id,started,"));
        shown->findChild<QLineEdit *>("historySha256")->setText("abc");
        QVERIFY(!shown->refresh());
        shown->close();

        // A setting that is no history is refused; one that cannot be written costs no upload.
        answer = "mysql://db/flashes";
        QVERIFY(history->setDatabaseSetting(answer).has_value());
        QVERIFY(history->setDatabaseSetting("sqlite://" + m_dir.path()) == std::nullopt);
        QVERIFY(upload(3));
        QCOMPARE(ended.last().first().value<UploadOutcome>(), UploadOutcome::Finished);
        QTRY_VERIFY(window.activityLog().lines().last().startsWith(
            "The attempt is not in the flash history"));

        // A password is not kept in the settings file.
        const std::optional<QString> refused =
            history->setDatabaseSetting("postgresql://flash:secret@db.example/flashes");
        QVERIFY(refused && refused->contains("~/.pgpass") && !refused->contains("secret"));
        QCOMPARE(history->databaseSetting(), "sqlite://" + m_dir.path());
    }

    void unansweringHistory_data()
    {
        QTest::addColumn<QString>("backend");
        // Another process holds the file's write lock for 10 s, the store's own limit.
        QTest::newRow("sqlite locked") << "sqlite";
        // The server stops answering after the window has logged in.
        QTest::newRow("postgresql paused") << "postgresql";
    }

    // Attempts made while the history does not answer: the window stays responsive, the rows
    // wait in order and each is written once when the history answers again.
    void unansweringHistory()
    {
        QFETCH(QString, backend);
        WaitableTimer::resume();
        TestSupport::TimeScale fast(0.02);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("config"));
        UnitSimulator unit;
        ChoosingFileDialog dialog;
        QVERIFY(prepareUpload(dir, settings, unit, dialog));
        PostgresServer server;
        if (backend == "postgresql") {
            const QString problem = server.start();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        const QString url = HistoryTestSupport::freshHistory(backend, dir, server);
        QVERIFY(!url.isEmpty());

        WindowServices services;
        services.settings = &settings;
        services.fileDialog = &dialog;
        frmMain window(kTitle, AppVersion{1, 0, 40}, services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *history = window.findChild<WindowHistory *>();
        auto *worker = history->findChild<HistoryWorker *>();
        QVERIFY(worker);
        QCOMPARE(history->setDatabaseSetting(url), std::nullopt);
        window.findChild<QAction *>("mnuFileOpen")->trigger();
        QSignalSpy ended(&window.engine(), &UploadEngine::attemptEnded);
        const auto upload = [&](int attempts) {
            window.findChild<QPushButton *>("LoadStart")->click();
            return LoopWatch::runUntil([&] { return ended.size() == attempts; }, 30000);
        };
        // The first row makes the history and logs in.
        QVERIFY(upload(1));
        QVERIFY(LoopWatch::runUntil([&] { return worker->pending() == 0; }, 30000));

        QProcess locker;
        if (backend == "sqlite") {
            locker.start(QStringLiteral(LOCKER_PATH),
                         {HistoryLocation::parse(url).path(), QStringLiteral("10000")});
            QVERIFY(locker.waitForReadyRead(10000));
            QCOMPARE(locker.readLine().trimmed(), "locked");
        } else {
            server.pause();
        }
        LoopWatch watch(std::chrono::milliseconds(10));
        QVERIFY(upload(2));
        QVERIFY(upload(3));
        QCOMPARE(worker->pending(), 2);
        if (backend == "sqlite") {
            QVERIFY(
                LoopWatch::runUntil([&] { return locker.state() == QProcess::NotRunning; }, 20000));
            QCOMPARE(locker.exitCode(), 0);
        } else {
            QVERIFY(!LoopWatch::runUntil([&] { return worker->pending() < 2; }, 2000));
            server.resume();
        }
        QVERIFY(LoopWatch::runUntil([&] { return worker->pending() == 0; }, 30000));
        QVERIFY2(watch.worstMs() < 50, qPrintable(QString("%1 ms").arg(watch.worstMs())));

        for (const QString &line : window.activityLog().lines())
            QVERIFY2(!line.contains("flash history"), qPrintable(line));
        const QList<HistoryRow> rows = HistoryTestSupport::rowsOf(url);
        QCOMPARE(rows.size(), 3);
        QSet<QString> started;
        for (const HistoryRow &row : rows) {
            QCOMPARE(row.text("outcome"), "finished");
            started.insert(row.text("started"));
        }
        QCOMPARE(started.size(), 3);
    }
};

QTEST_MAIN(tst_HistoryWindow)
#include "tst_historywindow.moc"
