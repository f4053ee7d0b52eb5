#pragma once

#include "shell/forms.h"

class KFileList;
class KPicture;
class KTimer;

class FormPort : public ChildForm {
    Q_OBJECT
public:
    FormPort();
    void Form_Load() override;
    // Activation reads the portrait folder again.
    void Form_Activate() override;
    void FilePL_Click();
    void ImagePort_Click();
    void TimerPort_Timer();

    KFileList *FilePL;
    KPicture *ImagePort;
    KTimer *TimerPort;
};

// Shows the picture name of folder in pic, stretched, under the file error
// prompt (promptPath names the file there; folder + name when empty). Giving
// up leaves pic as it was and returns false.
bool ShowPortraitFile(KPicture *pic, const QString &folder, const QString &name,
                      const QString &promptPath = QString());

// Reads list's folder again when its pictures differ from the rows shown,
// keeping the selected picture selected without running the list's Click.
void RefreshPortraitList(KFileList *list);
// Follows the portrait folder while the program runs: pictures copied in or
// removed show in both portrait lists (the portrait window's and the sheet
// window's) at once.
void WatchPortraitFolder();
// Shows the current character's portrait in the portrait window (when it is
// there) after the portrait changed elsewhere. No prompt: a picture that
// cannot be read leaves the area empty, as no previous character's may stay.
void FollowPortrait();
