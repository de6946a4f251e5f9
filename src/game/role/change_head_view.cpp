/*
 * Lets the player preview a new portrait for the main role and commits it only on btn_enter.
 * Picking a photo or the default head changes the preview and default_ptr_flag, and that flag
 * decides whether btn_enter uploads two files or clears the stored keys. An upload finishes in
 * UploadCallback, which runs once per file and publishes the new keys to the server, the avatar
 * manager and the role data after the second success. CancelUpload is the common way out for a
 * failed transfer, closing and destruction.
 */
#include "game/role/change_head_view.h"

#include "base/log.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "host/http_client.h"
#include "host/http_session.h"
#include "manager/avatar_manager.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

constexpr float kPreviewScale = 0.92f;

MainRoleVo& Record() { return GameVoManager::Instance().GetMainRoleVo(); }

// Zero keys stand for the default head, as ResetToDefaultAvatar writes them. Both must be set, so
// a record with just one of the two counts as having no custom portrait.
bool HasCustomPortrait() { return Record().avatar_key_big != 0 && Record().avatar_key_small != 0; }

// The role's portrait in the big size: its photo, or the default head of its profession and sex.
void ShowPortrait(XImage& image, uint32_t role_id) {
  const RoleData& role = RoleData::Instance();
  AvatarManager::Instance().UpdateAvatarImg(image, role_id, role.GetProf(), true, std::nullopt, role.GetSex());
}

}  // namespace

ChangeHeadView::ChangeHeadView() {
  is_modal_ = true;
  texture_path_list_ = {"res/xui/role.png"};
  config_tab_ = {{"role_ui_cfg", 10, {0}}};
}

// The transfer callbacks capture this, so none may stay pending once the view is gone.
ChangeHeadView::~ChangeHeadView() { CancelUpload(); }

void ChangeHeadView::LoadCallBack() {
  Get("img_head")->setScale(kPreviewScale);
  OnClick("btn_album", [this] { OnAlbumGetHanlder(); });
  OnClick("btn_photo", [this] { OnPhotoGetHanlder(); });
  OnClick("btn_enter", [this] { OnAnterUploadingHandler(); });
  OnClick("btn_default_avatar", [this] { OnDefaultAvatarHandler(); });
}

void ChangeHeadView::ShowIndexCallBack(int) {
  const MainRoleVo& vo = Record();
  ShowPortrait(*Get<XImage>("img_head"), vo.role_id);
  // There is nothing to commit until a photo or the default head has been picked.
  SetEnterEnabled(false);
  Flush();
}

void ChangeHeadView::OnFlush(const FlushParams&) {
  Get<XButton>("btn_default_avatar")->setEnabled(HasCustomPortrait());
}

void ChangeHeadView::SetEnterEnabled(bool enabled) { Get<XButton>("btn_enter")->setEnabled(enabled); }

// Refused while a transfer runs, because a new pick would overwrite the two paths that
// UploadCallback still reads when the last file is done.
void ChangeHeadView::OnAlbumGetHanlder() {
  if (uploading_count > 0) return SysMsgCtrl::FloatingTopRightText(Language::Role::AvatarUploading);
  photo_request_ = PlatformAdapter::OpenPhoto([this](const std::string& folder) { SelectAvatarCallback(folder); });
}

void ChangeHeadView::OnPhotoGetHanlder() {
  if (uploading_count > 0) return SysMsgCtrl::FloatingTopRightText(Language::Role::AvatarUploading);
  photo_request_ = PlatformAdapter::OpenCamera([this](const std::string& folder) { SelectAvatarCallback(folder); });
}

void ChangeHeadView::SelectAvatarCallback(const std::string& folder) {
  // An empty folder means there is no picture to take, and the view may have been unloaded while
  // the picker was open. The file names are appended directly, so the folder has to end with its
  // separator: "tmp/" gives "tmp/avatar_big.jpg".
  if (folder.empty() || !IsLoaded()) return;
  avatar_path_big = folder + "avatar_big.jpg";
  avatar_path_small = folder + "avatar_small.jpg";
  // The same folder may hold an earlier photo.
  TextureCache::getInstance().removePicture(avatar_path_big);
  Get<XImage>("img_head")->loadTexture(avatar_path_big);
  SetEnterEnabled(true);
  default_ptr_flag = false;
}

void ChangeHeadView::OnDefaultAvatarHandler() {
  Get<XImage>("img_head")
      ->loadTexture(ResPath::GetBigPainting("head_" + std::to_string(RoleData::Instance().GetProf())));
  // With no custom portrait there are no keys to clear, so the picture changes but no reset is
  // armed.
  if (!HasCustomPortrait()) return;
  SetEnterEnabled(true);
  default_ptr_flag = true;
}

// Commits the default head without any upload: a pair of zero keys goes to the manager, the server
// and the role data. The manager gets its zeros before ShowPortrait asks it for the picture. The
// closing Flush then greys out btn_default_avatar, since HasCustomPortrait has become false.
void ChangeHeadView::ResetToDefaultAvatar() {
  MainRoleVo& vo = Record();
  AvatarManager::Instance().SetAvatarKey(vo.role_id, 0, 0);
  ShowPortrait(*Get<XImage>("img_head"), vo.role_id);
  RoleCtrl::SendSetAvatarTimeStamp(0, 0);
  RoleData::Instance().SetMainRoleVoValue(&MainRoleVo::avatar_key_big, 0);
  RoleData::Instance().SetMainRoleVoValue(&MainRoleVo::avatar_key_small, 0);
  default_ptr_flag = false;
  SetEnterEnabled(false);
  Flush();
}

void ChangeHeadView::OnAnterUploadingHandler() {
  if (default_ptr_flag) return ResetToDefaultAvatar();
  if (avatar_path_big.empty() || uploading_count > 0) return;
  const uint32_t role_id = Record().role_id;
  for (const bool big : {true, false}) {
    const std::string url = AvatarManager::GetFileUrl(role_id, big);
    const std::string path = big ? avatar_path_big : avatar_path_small;
    Handle transfer = HttpClient::Instance().Upload(
        url, path, [this, url, path](const HttpResult& result) { UploadCallback(url, path, result); });
    // If the second transfer cannot start, the first is already in uploading_list and is cancelled
    // with it, so one size is never sent alone.
    if (!transfer) {
      CancelUpload();
      return SysMsgCtrl::FloatingTopRightText(Language::Role::AvatarUploadFail);
    }
    uploading_list[url] = {url, path, std::move(transfer)};
  }
  // Counts the callbacks still to come, one per size.
  uploading_count = 2;
  SetEnterEnabled(false);
}

void ChangeHeadView::UploadCallback(const std::string& url, const std::string& path, const HttpResult& result) {
  --uploading_count;
  if (auto done = uploading_list.find(url); done != uploading_list.end()) {
    // This transfer has already ended, so its handle is detached before the erase, which would
    // otherwise cancel it.
    done->second.transfer.Detach();
    uploading_list.erase(done);
  }
  if (!result.ok()) {
    Log("ChangeHeadView: upload of {} failed with status {}", path, result.status);
    // Drops the other size too, so its callback does not report a second failure. The paths are
    // kept and btn_enter comes back on, which allows another try with the same photo.
    CancelUpload();
    SetEnterEnabled(true);
    return SysMsgCtrl::FloatingTopRightText(Language::Role::AvatarUploadFail);
  }
  // The count goes from 2 to 1 on the first success, which only reaches Flush, and to 0 on the
  // second, which publishes the portrait.
  if (uploading_count == 0) {
    SysMsgCtrl::FloatingTopRightText(Language::Role::AvatarUploadSucc);
    // Both keys are computed from the picked files, so this has to come before MoveFile takes them
    // away from these paths.
    const int64_t key_big = AvatarManager::getFileKey(avatar_path_big);
    const int64_t key_small = AvatarManager::getFileKey(avatar_path_small);
    RoleCtrl::SendSetAvatarTimeStamp(key_big, key_small);
    const uint32_t role_id = Record().role_id;
    const bool big_moved = PlatformAdapter::MoveFile(avatar_path_big, AvatarManager::GetFilePath(role_id, true));
    const bool small_moved = PlatformAdapter::MoveFile(avatar_path_small, AvatarManager::GetFilePath(role_id, false));
    // The server has the new keys whatever happens here: record them too, so that a portrait that could not be put
    // into the cache is downloaded instead of the old one staying.
    if (!big_moved || !small_moved) Log("Move file fail:big, small {} {}", big_moved, small_moved);
    AvatarManager::Instance().SetAvatarKey(role_id, key_big, key_small);
    RoleData::Instance().SetMainRoleVoValue(&MainRoleVo::avatar_key_big, key_big);
    RoleData::Instance().SetMainRoleVoValue(&MainRoleVo::avatar_key_small, key_small);
    ShowPortrait(*Get<XImage>("img_head"), role_id);
  }
  Flush();
}

void ChangeHeadView::CancelUpload() {
  // Dropping a transfer's handle cancels it.
  uploading_list.clear();
  uploading_count = 0;
}

void ChangeHeadView::CloseCallBack() {
  CancelUpload();
  photo_request_ = {};
}

void ChangeHeadView::ReleaseCallBack() {
  // The head node may not exist here, hence the lookup with a check. A portrait update still
  // pending for it is called off.
  if (const auto head = FindNode("img_head")) AvatarManager::CancelUpdateAvatar(*head);
}

}  // namespace tavo
