/*
 * Opens a collection database and imports paths into it on a worker thread, while a progress
 * dialog on the window thread follows along. The worker reaches the dialog and done_ only by
 * queued calls, which run on the dialog's thread. stop_ goes the other way: the Stop button and
 * the destructor set it, and the import reads it after each progress report.
 */
#include "app/collection/ImportJob.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPushButton>
#include <memory>

namespace tw::app {

ImportJob::ImportJob(QWidget* window, std::filesystem::path database, std::vector<std::filesystem::path> paths,
                     Done done)
    : FormImport(new QProgressDialog(window)), done_(std::move(done)) {
    FormImport->setObjectName("FormImport");
    FormImport->setWindowTitle(QStringLiteral("Import Folder"));
    FormImport->setLabelText(QStringLiteral("Looking for bank files..."));
    auto* stop = new QPushButton(QStringLiteral("Stop"));
    stop->setObjectName("ButtonImportStop");
    FormImport->setCancelButton(stop);
    FormImport->setAutoClose(false);
    // The dialog neither resets nor closes itself when its value reaches the maximum; the last
    // queued call of Run hides it.
    FormImport->setAutoReset(false);
    FormImport->setMinimumDuration(0);
    FormImport->setRange(0, 0);
    QObject::connect(FormImport, &QProgressDialog::canceled, FormImport, [this] {
        stop_ = true;
        FormImport->setLabelText(QStringLiteral("Stopping after the file being stored..."));
    });
    FormImport->show();
    // Started last, when the dialog is set up. The closure owns database and paths, so the
    // references Run takes stay valid until it returns.
    thread_ = std::thread([this, database = std::move(database), paths = std::move(paths)] { Run(database, paths); });
}

ImportJob::~ImportJob() {
    stop_ = true;
    // Joined before the dialog is deleted, since Run posts to it until its end. Calls still queued
    // go with the dialog, so none runs on a destroyed job.
    if (thread_.joinable()) thread_.join();
    delete FormImport;
}

void ImportJob::Run(const std::filesystem::path& database, const std::vector<std::filesystem::path>& paths) {
    // Shared with the last queued call, which may run after Run has returned.
    auto report = std::make_shared<collection::ImportReport>();
    std::unique_ptr<collection::Collection> db;
    std::string notice;
    report->failure = collection::Collection::Open(database, db, notice);
    if (db) {
        *report = collection::Import(*db, paths, [this](const collection::ImportProgress& at) {
            QMetaObject::invokeMethod(
                FormImport,
                [this, at] {
                    FormImport->setRange(0, static_cast<int>(at.found));
                    FormImport->setValue(static_cast<int>(at.done));
                    if (!stop_)
                        FormImport->setLabelText(QStringLiteral("Importing %1").arg(
                            QFileInfo(QString::fromStdString(at.current)).fileName()));
                },
                Qt::QueuedConnection);
            return !stop_;
        });
    }
    QMetaObject::invokeMethod(
        FormImport,
        [this, report] {
            FormImport->hide();
            if (done_) done_(*report);
        },
        Qt::QueuedConnection);
}

}  // namespace tw::app
