// The custom portrait window: a photo from the album or the camera is uploaded in two sizes and becomes the main
// role's portrait; or the profession's default comes back.
#pragma once

#include <map>

#include "game/common/xui_base_view.h"

namespace tavo {

struct HttpResult;

class ChangeHeadView : public XuiBaseView {
 public:
  ChangeHeadView();
  ~ChangeHeadView() override;

  int UploadingCount() const { return uploading_count; }

 private:
  struct Upload {
    std::string url;
    std::string path;
    Handle transfer;
  };

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnAlbumGetHanlder();
  void OnPhotoGetHanlder();
  void SelectAvatarCallback(const std::string& folder);
  void OnDefaultAvatarHandler();
  void OnAnterUploadingHandler();
  void UploadCallback(const std::string& url, const std::string& path, const HttpResult& result);
  void ResetToDefaultAvatar();
  void CancelUpload();
  void SetEnterEnabled(bool enabled);

  std::string avatar_path_big;
  std::string avatar_path_small;
  int uploading_count = 0;
  std::map<std::string, Upload> uploading_list;
  bool default_ptr_flag = false;
  Handle photo_request_;
};

}  // namespace tavo
