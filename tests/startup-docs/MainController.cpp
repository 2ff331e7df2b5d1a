// A main component whose page names one of its three steps wrongly.
void MainController::Awake() {
    LoadDatabase(*context);
    ShowLoaderWindow(*context);
    PauseServices(*context, paused);
}
