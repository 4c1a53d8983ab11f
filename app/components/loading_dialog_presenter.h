#pragma once

#include <QCoroTask>

#include <memory>

namespace melodeck {

class DeferredLoadingOverlayController;

// Shows the modal loading dialog of a deferred loading overlay. The dialog it opens is
// closed through its own handle, so a run never closes anybody else's dialog.
class LoadingDialogPresenter
{
public:
    class Dialog
    {
    public:
        virtual ~Dialog() = default;
        // Closes exactly this dialog and completes once it has gone.
        virtual QCoro::Task<> close() = 0;
    };

    virtual ~LoadingDialogPresenter() = default;
    // Whether the view that started the operation is still shown.
    virtual bool callerShown() const = 0;
    // Opens the dialog on the controller's text; null when it could not be opened.
    virtual std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) = 0;
};

} // namespace melodeck
