pragma Singleton
import QtQuick

// Runs an operation that is usually quick under a loading dialog that shows only when it
// takes longer than 1 s and then stays at least 1 s:
//   LoadingOverlay.runWithDeferredLoadingOverlay(() => holder.copySongs(ids), screen,
//       LoadingOverlay.standardMessages(Tr.t("..."), ...)).then(result => ...)
// The promise settles with the operation's result or error once the dialog has gone.
// Messages: [{ delay: milliseconds, loadingLabel: text }].
QtObject {
    id: overlay

    // Made on first use: a singleton may not depend on the module's own types at load time.
    property QtObject runnerHost: null
    function runner() {
        if (!runnerHost)
            runnerHost = Qt.createComponent("DeferredLoadingRunnerHost.qml").createObject(overlay)
        return runnerHost.runner
    }

    function standardMessages(initial, stillWorking, almostThere, finishing, takingLonger) {
        return [{ delay: 0, loadingLabel: initial }, { delay: 6000, loadingLabel: stillWorking },
                { delay: 14000, loadingLabel: almostThere }, { delay: 24000, loadingLabel: finishing },
                { delay: 32000, loadingLabel: takingLonger }]
    }

    function run(operation, caller, messages, controlled, showDelay, minimumVisibleDuration) {
        const job = runner().start(caller, messages, showDelay, minimumVisibleDuration)
        return new Promise((resolve, reject) => {
            // The operation's own error, handed on unchanged (the job keeps only its text).
            let failure
            const fail = error => {
                failure = error
                job.fail(String(error))
            }
            job.finished.connect(() => {
                if (job.failed)
                    reject(failure !== undefined ? failure : job.error)
                else
                    resolve(job.value())
            })
            try {
                Promise.resolve(controlled ? operation(job.controller) : operation())
                    .then(value => job.succeed(value), fail)
            } catch (error) {
                fail(error)
            }
        })
    }

    function runWithDeferredLoadingOverlay(operation, caller, messages) {
        return run(operation, caller, messages, false, 1000, 1000)
    }

    // The operation receives the controller: controller.setLabel(text),
    // controller.showMessages([...]).
    function runWithControlledDeferredLoadingOverlay(operation, caller, messages, options) {
        const opts = options || {}
        return run(operation, caller, messages, true,
                   opts.showDelay !== undefined ? opts.showDelay : 1000,
                   opts.minimumVisibleDuration !== undefined ? opts.minimumVisibleDuration : 1000)
    }
}
