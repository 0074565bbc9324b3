#pragma once

class UIControl;
struct Stage;

/// The dialog for reward mails and update requests.
void buildMail(const Stage& stage, UIControl& control);
